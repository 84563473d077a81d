// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// The file formats make_icon writes a rendered icon in.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

struct Image {
    int Size = 0;
    std::vector<std::uint8_t> Rgba;  // straight (not premultiplied) alpha, top row first
};

using Bytes = std::vector<std::uint8_t>;

// A PNG file: 8-bit RGBA, unfiltered rows, deflated.
Bytes EncodePng(const Image& image);

// An icon bitmap for a .ico file: BITMAPINFOHEADER with doubled height, BGRA
// rows bottom-up, then the 1-bit AND mask.
Bytes EncodeIcoBitmap(const Image& image);

// A .ico file of the entries (size, bitmap or PNG bytes), in that order.
Bytes EncodeIco(const std::vector<std::pair<int, Bytes>>& entries);
