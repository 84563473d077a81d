// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Controls.h"
#include "app/JpegDecoder.h"
#include "app/win32/DisplayScale.h"

#include <windows.h>

#include <optional>

// The star field, decoded from the program's resource when it is first
// painted, drawn from the top-left corner of its area at its own size scaled
// with the screen, and clipped to the area. A picture that cannot be decoded
// leaves the area to the window's black background.
class StarFieldPicture {
public:
    explicit StarFieldPicture(const ControlPlacement& placement);
    void Paint(HDC dc, const DisplayScale& scale);

private:
    void Decode();

    ControlPlacement placement_;
    bool decoded_ = false;
    std::optional<RgbImage> picture_;
    std::vector<unsigned char> bgrRows_;  // bottom-up rows padded to 4 bytes, as a DIB holds them
};
