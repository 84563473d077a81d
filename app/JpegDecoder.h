// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <climits>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

struct RgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Pixels;  // RGB, 3 bytes a pixel, row-major, no padding
};

// How a decoded pixel is laid out: three bytes R, G, B; or one 32-bit word
// 0xFFRRGGBB in the machine's byte order (what Qt's RGB32 images and most
// screens hold, so that drawing the picture is a plain copy).
enum class PixelLayout { Rgb24, Xrgb32 };

// Where decoded rows go: the first row's first byte, and the bytes from one
// row's start to the next (at least a row's pixels). A null First refuses.
struct RgbRows {
    unsigned char* First = nullptr;
    std::size_t Stride = 0;
};

// Asked once, with the size of the part about to be decoded, for the rows to
// decode it into. It must not throw.
using RgbRowsFor = std::function<RgbRows(int width, int height)>;

// Decodes the top-left part of a baseline or progressive JPEG held in memory,
// at most maxWidth x maxHeight pixels, straight into the rows rowsFor gives;
// false when libjpeg cannot decode it. Rows below that part are never
// decoded, and where libjpeg-turbo is there, neither are columns right of it.
// A damaged picture (cut short, broken scan data) counts as one libjpeg
// cannot decode; when only a part is decoded, one cut short is still refused
// (it lacks the end-of-image marker), but damage below the part goes unseen.
bool DecodeJpegInto(const unsigned char* data, std::size_t size, int maxWidth, int maxHeight, PixelLayout layout,
                    const RgbRowsFor& rowsFor);

// The same, into an RGB image of its own: the whole picture unless limited.
std::optional<RgbImage> DecodeJpeg(const unsigned char* data, std::size_t size, int maxWidth = INT_MAX,
                                   int maxHeight = INT_MAX);
