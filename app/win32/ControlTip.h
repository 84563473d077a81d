// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <windows.h>

#include <string>

// The tooltip over one widget, showing its control's hint: made when the hint
// first has a text, and gone with the window that owns the widget.
class ControlTip {
public:
    // Shows hint over widget from now on; an empty hint shows no tip.
    void Show(HWND widget, const std::string& hint);
    // The text the tip shows now, for the tests.
    const std::string& Text() const { return shown_; }

private:
    HWND tip_ = nullptr;
    std::string shown_;
};
