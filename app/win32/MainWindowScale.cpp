// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// The main window at the density of its monitor.
#include "app/win32/MainWindow.h"

#include "app/Layout.h"
#include "app/Unit1.h"
#include "app/win32/ControlFont.h"

// The window's size for its scaled client area, at the place given (else
// where it is). A frame that does not follow the density (Wine draws every
// frame at the system's) is measured once the window has it, and made up for.
void MainWindow::FitToClientArea(const POINT* at)
{
    const RECT wanted = scale_.Area(ClientArea(form_.Controls()));
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(handle_, GWL_STYLE));
    const auto extendedStyle = static_cast<DWORD>(GetWindowLongPtrA(handle_, GWL_EXSTYLE));
    windowSize_ = WindowSizeForClient({wanted.right, wanted.bottom}, style, extendedStyle, scale_);
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (at ? 0 : SWP_NOMOVE);
    const POINT place = at ? *at : POINT{0, 0};
    SetWindowPos(handle_, nullptr, place.x, place.y, windowSize_.cx, windowSize_.cy, flags);
    RECT client;
    GetClientRect(handle_, &client);
    if (client.right == wanted.right && client.bottom == wanted.bottom)
        return;
    windowSize_.cx += wanted.right - client.right;
    windowSize_.cy += wanted.bottom - client.bottom;
    SetWindowPos(handle_, nullptr, 0, 0, windowSize_.cx, windowSize_.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moved to a monitor of another density (or its density changed): every
// widget and the font are scaled anew, and the window takes its new size
// where Windows suggests.
void MainWindow::Rescale(UINT dpi, const RECT& suggested)
{
    scale_ = DisplayScale(dpi);
    const HFONT previous = font_;
    font_ = MakeControlFont(scale_);
    for (const auto& [control, widget] : widgets_)
        widget->Place(scale_, font_);
    DeleteObject(previous);
    const POINT at{suggested.left, suggested.top};
    FitToClientArea(&at);
    InvalidateRect(handle_, nullptr, TRUE);
}
