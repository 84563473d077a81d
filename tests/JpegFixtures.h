// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// JPEG pictures for the decoder's tests: the shipped star field, made
// pictures encoded by libjpeg, and ways to find and cut their segments.
#pragma once

#include "app/JpegDecoder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace jpeg_fixtures {

using Bytes = std::vector<unsigned char>;

inline constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

inline Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes ShippedStarField() { return ReadFile(CELESTRIX_SOURCE_DIR "/resources/starfield.jpg"); }

inline std::size_t SegmentLength(const Bytes& jpeg, std::size_t marker) { return jpeg[marker + 2] << 8 | jpeg[marker + 3]; }

// Offset of the first segment with the given marker code, looking no further than the scan.
inline std::size_t FindSegment(const Bytes& jpeg, unsigned char code)
{
    std::size_t at = 2;  // after the start-of-image marker
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        if (jpeg[at + 1] == code)
            return at;
        if (jpeg[at + 1] == 0xDA)
            break;
        at += 2 + SegmentLength(jpeg, at);
    }
    return NotFound;
}

inline std::size_t ScanDataStart(const Bytes& jpeg)
{
    const std::size_t scanHeader = FindSegment(jpeg, 0xDA);
    return scanHeader + 2 + SegmentLength(jpeg, scanHeader);
}

struct Picture {
    int width;
    int height;
    int components;  // 1 for grey, 3 for RGB
    Bytes samples;
};

// Gradients with a fine texture, so that the scan data is more than a few bytes.
inline Picture MakePicture(int width, int height, int components)
{
    Picture picture{width, height, components, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < components; ++c) {
                const int gradient = c == 0 ? x * 160 / width : c == 1 ? y * 160 / height : (x + y) * 80 / (width + height);
                const int texture = (x * 37 + y * 91 + c * 53) % 17;
                picture.samples.push_back(static_cast<unsigned char>(30 + gradient + texture));
            }
        }
    }
    return picture;
}

inline Bytes EncodeJpeg(const Picture& picture, bool progressive)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = picture.components;
    info.in_color_space = picture.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);

    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(picture.width) * picture.components;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(picture.samples.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    Bytes jpeg(buffer, buffer + size);
    std::free(buffer);
    return jpeg;
}

inline Bytes ColourFixture() { return EncodeJpeg(MakePicture(64, 48, 3), false); }

inline std::optional<RgbImage> Decode(const Bytes& jpeg) { return DecodeJpeg(jpeg.data(), jpeg.size()); }

inline Bytes Truncated(Bytes jpeg, std::size_t length)
{
    jpeg.resize(length);
    return jpeg;
}

}  // namespace jpeg_fixtures
