// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <windows.h>

// The control of a top-level window that last had the keyboard focus, given
// the focus again when the window comes back: activated after a message box,
// another program or the task bar, or restored from the task bar.
class FocusMemory {
public:
    explicit FocusMemory(HWND window)
        : window_(window)
    {
    }

    // Notes the focused control, if the window holds the focus. Minimising
    // takes the focus away before the window is deactivated, so a window
    // without a focused control keeps the one noted last.
    void Remember();
    // Gives the focus to the control noted last, or to the first in the Tab
    // order when that one is gone, disabled or hidden. A minimised window
    // takes no focus: it is given on restoring.
    void Restore() const;

private:
    bool CanTakeFocus(HWND control) const;

    HWND window_;
    HWND control_ = nullptr;
};
