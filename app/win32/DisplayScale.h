// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Controls.h"

#include <windows.h>

// The window's layout is written in pixels at 96 dots per inch. At another
// density every length becomes MulDiv(length, dpi, 96), as a form that scales
// with the screen does: the controls' left, top, width and height, the font's
// height and the window's client area.
class DisplayScale {
public:
    static constexpr UINT Standard = 96;

    explicit DisplayScale(UINT dpi = Standard)
        : dpi_(dpi ? dpi : Standard)
    {
    }

    UINT Dpi() const { return dpi_; }
    int operator()(int length) const { return MulDiv(length, static_cast<int>(dpi_), static_cast<int>(Standard)); }
    // Left, top, right and bottom of the scaled placement: the right edge is
    // the scaled left plus the scaled width.
    RECT Area(const ControlPlacement& placement) const;

private:
    UINT dpi_;
};

// The density the window is shown at: its monitor's on Windows 10 (1607) and
// later, else the system's.
DisplayScale ScaleOfWindow(HWND window);

// The outer size of a window with the style whose client area is the size
// given, at the scale's density (the frame's metrics scale too).
SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD extendedStyle, const DisplayScale& scale);
