// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/DisplayScale.h"

namespace {
// Functions of Windows 10 (1607) and later, looked up at run time so that the
// program still starts on Windows 7 and 8.
template <typename Function>
Function User32Function(const char* name)
{
    // Only a user32 already loaded in the process is searched; a missing module or an unexported
    // name gives null, and each caller then falls back to the older call.
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

UINT SystemDpi()
{
    // The screen's LOGPIXELSY is the system density; a screen DC that cannot be had, or a value
    // that is not positive, gives Standard (96).
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : DisplayScale::Standard;
}
}

RECT DisplayScale::Area(const ControlPlacement& placement) const
{
    // The right and bottom edges add the scaled width and height, so the scaled width stays exact:
    // left 10 and width 101 at 144 dpi give left 15 and right 15 + 152 = 167.
    const int left = (*this)(placement.Left);
    const int top = (*this)(placement.Top);
    return {left, top, left + (*this)(placement.Width), top + (*this)(placement.Height)};
}

DisplayScale ScaleOfWindow(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    // Looked up once per process; a null window or a 0 from the call falls back to the system
    // density.
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    const UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
    return DisplayScale(dpi ? dpi : SystemDpi());
}

SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD extendedStyle, const DisplayScale& scale)
{
    using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    // The frame starts as the client area at the origin and grows by the border, caption and menu
    // metrics; the older call measures them at the system density, not the scale's.
    RECT frame{0, 0, client.cx, client.cy};
    if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, extendedStyle, scale.Dpi()))
        AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}
