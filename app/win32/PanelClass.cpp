// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/PanelClass.h"

#include "app/win32/WindowText.h"

#include <stdexcept>

// The panel's window class name; RegisterPanelClass registers it, and windows made with it run
// PanelProcedure below.
const char* const PanelClassName = "CelestrixPanel";

namespace {
// Fills the client area white and draws the raised edge. BF_ADJUST shrinks the area to inside the
// bevel, so the caption is centred within it. The font is the handle that WM_SETFONT stored in the
// window's user data.
void Paint(HWND panel)
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(panel, &paint);
    RECT area;
    GetClientRect(panel, &area);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawEdge(dc, &area, EDGE_RAISED, BF_RECT | BF_ADJUST);
    const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrA(panel, GWLP_USERDATA));
    // The stored font is selected only when one has been set, and the previous one is put back
    // before EndPaint.
    const HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const std::string caption = WindowText(panel);
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
        DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (previous)
        SelectObject(dc, previous);
    EndPaint(panel, &paint);
}

LRESULT CALLBACK PanelProcedure(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(panel);
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area itself, so the background is reported as erased
        // without drawing anything.
        return 1;
    case WM_SETFONT:
        // The font handle is kept in the user data, and nothing here deletes it. A nonzero low
        // word of lParam asks for a redraw.
        SetWindowLongPtrA(panel, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam))
            InvalidateRect(panel, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrA(panel, GWLP_USERDATA);
    case WM_SETTEXT: {
        // The default procedure stores the new text first, so the repaint requested next reads the
        // new caption.
        const LRESULT result = DefWindowProcA(panel, message, wParam, lParam);
        InvalidateRect(panel, nullptr, TRUE);
        return result;
    }
    default:
        return DefWindowProcA(panel, message, wParam, lParam);
    }
}
}

void RegisterPanelClass(HINSTANCE instance)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = PanelProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = PanelClassName;
    // A class that is already registered counts as success, so a second call does not throw.
    if (!RegisterClassExA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("cannot register the panel window class");
}
