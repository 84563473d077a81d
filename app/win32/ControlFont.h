// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/win32/DisplayScale.h"

#include <windows.h>

// The font of every control, scaled with the screen: "MS Sans Serif" at 11
// pixels at 96 dots per inch (8 points) where it is installed, else DejaVu
// Sans Condensed, whose 13-pixel line and 5-pixel average width are the
// closest to it (Wine has no "MS Sans Serif" of its own and maps the name to a
// wider face). A font asked for by name at its own pitch: a request for a
// fixed pitch lets Wine's font mapper pick a monospaced face, which cuts the
// labels. The default character set, so that the font maps to the system's
// code page, which the program's texts are in.
HFONT MakeControlFont(const DisplayScale& scale);
