// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/JpegDecoder.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared before it
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include <jpeglib.h>

// libjpeg-turbo 1.5 and later crop the decoded columns; plain libjpeg decodes
// whole rows, and the part is copied out of each.
#if defined(LIBJPEG_TURBO_VERSION_NUMBER) && LIBJPEG_TURBO_VERSION_NUMBER >= 1005000
#define CELESTRIX_JPEG_CROP 1
#else
#define CELESTRIX_JPEG_CROP 0
#endif
// libjpeg-turbo also writes 32-bit pixels itself; plain libjpeg writes RGB,
// widened here a row at a time.
#if defined(JCS_ALPHA_EXTENSIONS)
#define CELESTRIX_JPEG_WORDS 1
#else
#define CELESTRIX_JPEG_WORDS 0
#endif

namespace {

constexpr std::uint64_t MaxPixels = 100'000'000;

struct JpegErrorManager {
    jpeg_error_mgr Library;  // first member, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf ReturnPoint;
};

[[noreturn]] void ReturnToDecoder(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->ReturnPoint, 1);
}

void DropMessage(j_common_ptr) {}

// libjpeg reports a damaged file (cut short, a broken scan) only as a warning and fills
// the rest of the picture with grey; such a picture is refused. Trace messages are dropped.
void RefuseOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        ReturnToDecoder(info);
}

bool IsAcceptableSize(JDIMENSION width, JDIMENSION height)
{
    return width > 0 && height > 0 && std::uint64_t{width} * height <= MaxPixels;
}

JDIMENSION Limited(JDIMENSION size, int limit)
{
    return limit <= 0 ? 0 : std::min(size, static_cast<JDIMENSION>(limit));
}

// A file cut short ends without its end-of-image marker; a part decode never
// reads that far to find out.
bool EndsWithEndOfImage(const unsigned char* data, unsigned long size)
{
    return size >= 2 && data[size - 2] == 0xFF && data[size - 1] == 0xD9;
}

// The colour space libjpeg is asked for, and the bytes of each pixel it writes.
J_COLOR_SPACE OutputSpace(PixelLayout layout)
{
#if CELESTRIX_JPEG_WORDS
    if (layout == PixelLayout::Xrgb32)
        return std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
#else
    (void)layout;
#endif
    return JCS_RGB;
}

// The part of a decoded row that shows, in the layout asked for.
void CopyPart(const unsigned char* decoded, J_COLOR_SPACE space, PixelLayout layout, JDIMENSION width,
              unsigned char* target)
{
    if (space != JCS_RGB || layout == PixelLayout::Rgb24) {
        std::memcpy(target, decoded, std::size_t{width} * (space == JCS_RGB ? 3 : 4));
        return;
    }
    for (JDIMENSION x = 0; x < width; ++x, decoded += 3, target += 4) {
        const std::uint32_t word = 0xFF000000u | std::uint32_t{decoded[0]} << 16 | std::uint32_t{decoded[1]} << 8 | decoded[2];
        std::memcpy(target, &word, 4);
    }
}

// libjpeg leaves through longjmp on every error, so no object with a destructor may live here.
bool DecodeRows(const unsigned char* data, unsigned long size, int maxWidth, int maxHeight, PixelLayout layout,
                const RgbRowsFor& rowsFor)
{
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    // One decoded row, where it is not decoded in place: wider than the part,
    // or to be widened to 32 bits.
    unsigned char* volatile wholeRow = nullptr;

    info.err = jpeg_std_error(&errors.Library);
    errors.Library.error_exit = ReturnToDecoder;
    errors.Library.output_message = DropMessage;
    errors.Library.emit_message = RefuseOnWarning;
    if (setjmp(errors.ReturnPoint)) {
        jpeg_destroy_decompress(&info);
        std::free(wholeRow);
        return false;
    }

    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    const JDIMENSION width = Limited(info.image_width, maxWidth);
    const JDIMENSION height = Limited(info.image_height, maxHeight);
    const bool whole = width == info.image_width && height == info.image_height;
    if (!IsAcceptableSize(info.image_width, info.image_height) || width == 0 || height == 0
        || (!whole && !EndsWithEndOfImage(data, size))) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const J_COLOR_SPACE space = OutputSpace(layout);
    info.out_color_space = space;
    jpeg_start_decompress(&info);
#if CELESTRIX_JPEG_CROP
    if (width < info.output_width) {
        JDIMENSION left = 0;
        JDIMENSION cropped = width;
        jpeg_crop_scanline(&info, &left, &cropped);
    }
#endif
    if (info.output_components != (space == JCS_RGB ? 3 : 4) || info.output_width < width) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const RgbRows rows = rowsFor(static_cast<int>(width), static_cast<int>(height));
    const std::size_t partBytes = std::size_t{width} * (layout == PixelLayout::Rgb24 ? 3 : 4);
    if (!rows.First || rows.Stride < partBytes) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (info.output_width > width || (space == JCS_RGB && layout != PixelLayout::Rgb24)) {
        wholeRow = static_cast<unsigned char*>(std::malloc(std::size_t{info.output_width} * 4));
        if (!wholeRow) {
            jpeg_destroy_decompress(&info);
            return false;
        }
    }
    while (info.output_scanline < height) {
        unsigned char* const target = rows.First + info.output_scanline * rows.Stride;
        JSAMPROW row = wholeRow ? wholeRow : target;
        jpeg_read_scanlines(&info, &row, 1);
        if (wholeRow)
            CopyPart(wholeRow, space, layout, width, target);
    }
    // The whole picture is read to its end marker, which finds damage after
    // the last row; a part stops where it ends, and libjpeg's memory goes now.
    if (info.output_scanline == info.output_height)
        jpeg_finish_decompress(&info);
    else
        jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::free(wholeRow);
    return true;
}

}  // namespace

bool DecodeJpegInto(const unsigned char* data, std::size_t size, int maxWidth, int maxHeight, PixelLayout layout,
                    const RgbRowsFor& rowsFor)
{
    if (!data || size > std::numeric_limits<unsigned long>::max())
        return false;
    return DecodeRows(data, static_cast<unsigned long>(size), maxWidth, maxHeight, layout, rowsFor);
}

std::optional<RgbImage> DecodeJpeg(const unsigned char* data, std::size_t size, int maxWidth, int maxHeight)
{
    RgbImage image;
    const bool decoded = DecodeJpegInto(data, size, maxWidth, maxHeight, PixelLayout::Rgb24, [&image](int width, int height) {
        try {
            image.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        } catch (const std::bad_alloc&) {
            return RgbRows{};
        }
        image.Width = width;
        image.Height = height;
        return RgbRows{image.Pixels.data(), static_cast<std::size_t>(width) * 3};
    });
    if (!decoded)
        return std::nullopt;
    return image;
}
