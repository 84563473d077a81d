// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "JpegFixtures.h"
#include "app/JpegDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace jpeg_fixtures;

// What DecodeJpegInto wrote, with the size it was asked for.
struct Part {
    bool decoded = false;
    int width = 0, height = 0;
    int calls = 0;
    std::vector<unsigned char> rows;
    std::size_t stride = 0;
};

// Runs DecodeJpegInto with a callback that sizes the buffer from the width and height the decoder
// reports: 3 bytes a pixel for Rgb24, 4 otherwise, plus padding. For example, a 37-pixel-wide part
// in Xrgb32 with padding 5 gets a stride of 37*4+5 = 153.
Part DecodePart(const Bytes& jpeg, int maxWidth, int maxHeight, PixelLayout layout, std::size_t padding = 0)
{
    Part part;
    // The lambda captures part by reference, so the size it records and the buffer it allocates
    // are what the caller gets back after the decode returns.
    part.decoded = DecodeJpegInto(jpeg.data(), jpeg.size(), maxWidth, maxHeight, layout, [&part, layout, padding](int width, int height) {
        // Counted so the tests can require exactly one request on success and none when the
        // decoder refuses early.
        ++part.calls;
        part.width = width;
        part.height = height;
        part.stride = static_cast<std::size_t>(width) * (layout == PixelLayout::Rgb24 ? 3 : 4) + padding;
        // Filled with a marker, so that a byte written beyond a row's pixels shows.
        part.rows.assign(part.stride * static_cast<std::size_t>(height), 0xA5);
        // The pointer stays valid through the decode because rows is only reassigned if the
        // callback runs again.
        return RgbRows{part.rows.data(), part.stride};
    });
    return part;
}

// The pixel of a part as 0xRRGGBB, whatever its layout; a 32-bit pixel's
// top byte must be 0xFF.
std::uint32_t PartPixel(const Part& part, PixelLayout layout, int x, int y)
{
    // Rows begin at y*stride rather than y*width*bytes, so the padding at each row's end is
    // stepped over.
    const unsigned char* p = &part.rows[static_cast<std::size_t>(y) * part.stride];
    if (layout == PixelLayout::Rgb24) {
        p += static_cast<std::size_t>(x) * 3;
        return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
    std::uint32_t word = 0;
    // memcpy avoids an unaligned read, since a stride padded by 5 leaves most rows off a four-byte
    // boundary; the word is taken in host byte order.
    std::memcpy(&word, p + static_cast<std::size_t>(x) * 4, 4);
    // EXPECT rather than ASSERT: a wrong top byte is reported, but the colour comparison still
    // runs.
    EXPECT_EQ(word >> 24, 0xFFu) << x << "," << y;
    return word & 0xFFFFFFu;
}

// The window shows the picture's top-left part: decoding only that part gives
// the very pixels of the whole decode, in either layout, and nothing beside.
TEST(DecodeJpegInto, APartHasTheWholeDecodesPixelsExactly)
{
    struct Case {
        const char* name;
        Bytes jpeg;
        int maxWidth, maxHeight;
        int width, height;  // of the part decoded
    };
    // Every window in the star-field cases lies inside the picture, so the part keeps the
    // requested size. In the "larger than the picture" case, 1000x1000 is clamped to the 64x48
    // picture.
    const Bytes shipped = ShippedStarField();
    const Bytes colour = EncodeJpeg(MakePicture(64, 48, 3), false);
    const Case cases[] = {
        {"the window's part of the star field", shipped, 353, 202, 353, 202},
        {"narrower only", shipped, 100, 593, 100, 593},
        {"shorter only", shipped, 592, 9, 592, 9},
        {"larger than the picture", colour, 1000, 1000, 64, 48},
        {"off the block grid", colour, 37, 5, 37, 5},
        {"one pixel", colour, 1, 1, 1, 1},
        {"progressive", EncodeJpeg(MakePicture(64, 48, 3), true), 21, 30, 21, 30},
        {"grey", EncodeJpeg(MakePicture(40, 24, 1), false), 17, 11, 17, 11},
    };
    // 8 cases, 2 layouts and 2 paddings make 32 runs, each named by SCOPED_TRACE.
    for (const Case& c : cases) {
        for (const PixelLayout layout : {PixelLayout::Rgb24, PixelLayout::Xrgb32}) {
            for (const std::size_t padding : {std::size_t{0}, std::size_t{5}}) {
                SCOPED_TRACE(std::string(c.name) + (layout == PixelLayout::Rgb24 ? ", RGB" : ", 32-bit")
                             + (padding ? ", padded rows" : ""));
                // The whole decode is packed RGB with Width*3 bytes a row, and it serves as the
                // reference for every pixel of the part.
                const auto whole = Decode(c.jpeg);
                ASSERT_TRUE(whole);
                const Part part = DecodePart(c.jpeg, c.maxWidth, c.maxHeight, layout, padding);
                ASSERT_TRUE(part.decoded);
                EXPECT_EQ(part.calls, 1);
                ASSERT_EQ(part.width, c.width);
                ASSERT_EQ(part.height, c.height);
                for (int y = 0; y < part.height; ++y) {
                    for (int x = 0; x < part.width; ++x) {
                        const unsigned char* p = &whole->Pixels[(static_cast<std::size_t>(y) * whole->Width + x) * 3];
                        const std::uint32_t expected = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
                        ASSERT_EQ(PartPixel(part, layout, x, y), expected) << x << "," << y;
                    }
                    // Checks only the padding bytes, from stride-padding up to stride. With
                    // padding 0 the loop runs zero times.
                    for (std::size_t pad = part.stride - padding; pad < part.stride; ++pad)
                        ASSERT_EQ(part.rows[static_cast<std::size_t>(y) * part.stride + pad], 0xA5) << "row " << y;
                }
            }
        }
    }
}

TEST(DecodeJpegInto, RefusesWithoutAskingForRowsOrWhenGivenNone)
{
    const Bytes good = ColourFixture();
    // Offset of the first byte after the scan header, where the entropy-coded data begins.
    const std::size_t scan = ScanDataStart(good);
    struct Case {
        const char* name;
        Bytes jpeg;
        int maxWidth, maxHeight;
    };
    // The truncated case keeps the headers and three quarters of the scan data. For example, with
    // the scan at 600 in a 2000-byte file, the cut falls at 600 + 1400*3/4 = 1650. Only two rows
    // are asked for, yet the decode is still refused.
    const Case cases[] = {
        {"no room asked for", good, 0, 10},
        {"negative height", good, 10, -1},
        // A part stops before the end; a file cut short is still told by its missing end marker.
        {"part of a file cut after its first rows", Truncated(good, scan + (good.size() - scan) * 3 / 4), 64, 2},
        {"not a JPEG", Bytes(600, 'x'), 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Part part = DecodePart(c.jpeg, c.maxWidth, c.maxHeight, PixelLayout::Xrgb32);
        EXPECT_FALSE(part.decoded);
        // Each of these refusals happens before the callback is reached.
        EXPECT_EQ(part.calls, 0);
    }

    int asked = 0;
    // An empty RgbRows from the callback makes the decode fail after the one request.
    EXPECT_FALSE(DecodeJpegInto(good.data(), good.size(), 10, 10, PixelLayout::Rgb24, [&asked](int, int) {
        ++asked;
        return RgbRows{};
    })) << "no rows given";
    EXPECT_EQ(asked, 1);
    // A 10-pixel Rgb24 row needs 30 bytes, so a stride of 8 is too narrow and the decode must
    // refuse.
    unsigned char row[8];
    EXPECT_FALSE(DecodeJpegInto(good.data(), good.size(), 10, 1, PixelLayout::Rgb24, [&row](int, int) {
        return RgbRows{row, sizeof row};
    })) << "rows narrower than the part";
    // The same file with sound sizes decodes, so each refusal above comes from its case and not
    // from the fixture.
    EXPECT_TRUE(DecodePart(good, 64, 2, PixelLayout::Rgb24).decoded) << "the sound file's part decodes";
}

}  // namespace
