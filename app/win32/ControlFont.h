// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <windows.h>

// The font of every control: "MS Sans Serif" at 11 pixels (8 points at 96
// pixels per inch) where it is installed, else DejaVu Sans Condensed, whose
// 13-pixel line and 5-pixel average width are the closest to it (Wine has no
// "MS Sans Serif" of its own and maps the name to a wider face). A font asked
// for by name at its own pitch: a request for a fixed pitch lets Wine's font
// mapper pick a monospaced face, which cuts the labels.
HFONT MakeControlFont(DWORD charset);
