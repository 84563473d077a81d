// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <windows.h>

#include <string>

// A window's text as the ANSI code page's bytes, unconverted.
std::string WindowText(HWND window);
