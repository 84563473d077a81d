// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/ControlFont.h"

#include <array>

namespace {
// Negative asks for the character height, not the cell; scale converts it for the screen.
constexpr int FontHeight = -11;  // 8 points at 96 pixels per inch, scaled with the screen
constexpr std::array<const char*, 2> FaceNames = {"MS Sans Serif", "DejaVu Sans Condensed"};

int CALLBACK CountFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM count)
{
    // Returning 0 stops the enumeration at the first match, so the count ends at 0 or 1.
    ++*reinterpret_cast<int*>(count);
    return 0;
}

bool IsInstalled(const char* faceName)
{
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(wanted.lfFaceName, faceName, LF_FACESIZE);
    int found = 0;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &wanted, CountFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found > 0;
}

const char* ControlFaceName()
{
    // The first installed face in FaceNames order wins.
    for (const char* name : FaceNames) {
        if (IsInstalled(name))
            return name;
    }
    // With neither installed, the first name is still asked for and the font mapper substitutes.
    return FaceNames.front();
}
}

HFONT MakeControlFont(const DisplayScale& scale)
{
    return CreateFontA(scale(FontHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, ControlFaceName());
}
