// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <windows.h>

// Runs the message loop until the main window is closed. Tab, Shift+Tab and
// the accelerators move between the window's controls as in a dialog. Return
// and keypad Enter on a focused push button press it, as Space does (the
// button answers Space itself); a key held down presses once. Elsewhere Enter
// and Esc reach the window as IDOK and IDCANCEL, which no control answers:
// the window has no default or cancel button.
int RunMessageLoop(HWND mainWindow);
