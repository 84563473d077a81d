// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Reads the icon resources from the source tree and checks their binary headers directly. For each
// PNG, the test checks the signature and the IHDR chunk. For the .ico file, it checks the
// directory, then the header and corner alpha of its 16 × 16, 32-bit bitmap. ReadResource returns
// the whole file as bytes, or none if it cannot be opened, so size assertions come before every
// index. BigEndian32 and LittleEndian assemble integers in the byte orders of PNG and ICO.
Bytes ReadResource(const std::string& name)
{
    std::ifstream in(CELESTRIX_SOURCE_DIR "/resources/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t BigEndian32(const Bytes& bytes, std::size_t at)
{
    // The first byte is the most significant: 00 00 00 10 gives 16.
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

std::uint32_t LittleEndian(const Bytes& bytes, std::size_t at, int byteCount)
{
    std::uint32_t value = 0;
    // Walks from the highest byte down, so the bytes 20 00 with a count of 2 give 0x0020, which is
    // 32.
    for (int i = byteCount - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

TEST(IconFiles, PngsAreRgbaSquaresOfTheSizeInTheirName)
{
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (std::uint32_t size : {16u, 32u, 48u, 64u, 128u, 256u}) {
        SCOPED_TRACE(size);
        const Bytes png = ReadResource("icons/celestrix-" + std::to_string(size) + ".png");
        // 33 bytes = 8 signature + 4 chunk length + 4 chunk type + 13 IHDR data + 4 CRC, the
        // minimum that holds the fields read below.
        ASSERT_GE(png.size(), 33u);
        EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), signature);
        // The chunk type follows the 4-byte length at offset 8; the IHDR fields start at 16.
        EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
        EXPECT_EQ(BigEndian32(png, 16), size) << "width";
        EXPECT_EQ(BigEndian32(png, 20), size) << "height";
        EXPECT_EQ(png[24], 8) << "bits a channel";
        EXPECT_EQ(png[25], 6) << "colour type RGBA";
    }
}

// The window's icon is the 16 × 16, 32-bit image of the .ico file.
TEST(IconFiles, WindowsIconHoldsA16Pixel32BitBitmapWithTransparentCorners)
{
    const Bytes ico = ReadResource("celestrix.ico");
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(LittleEndian(ico, 0, 2), 0u);
    EXPECT_EQ(LittleEndian(ico, 2, 2), 1u) << "resource type: icon";
    const std::size_t count = LittleEndian(ico, 4, 2);
    // A 6-byte header, then 16 bytes per directory entry.
    ASSERT_GE(ico.size(), 6 + 16 * count);

    std::size_t small = 0;
    for (std::size_t entry = 6; entry < 6 + 16 * count; entry += 16) {
        const std::size_t bytes = LittleEndian(ico, entry + 8, 4), offset = LittleEndian(ico, entry + 12, 4);
        EXPECT_LE(offset + bytes, ico.size()) << "entry at " << entry;
        // In an entry, byte 0 is the width, byte 1 the height, and bytes 6–7 the bit count.
        if (ico[entry] == 16 && ico[entry + 1] == 16 && LittleEndian(ico, entry + 6, 2) == 32)
            small = offset;
    }
    ASSERT_NE(small, 0u) << "no 16 x 16, 32-bit entry";
    // 40-byte header, followed by 16 × 16 pixels of 4 bytes.
    ASSERT_LE(small + 40 + 16 * 16 * 4, ico.size());

    EXPECT_EQ(LittleEndian(ico, small, 4), 40u) << "bitmap header size";
    EXPECT_EQ(LittleEndian(ico, small + 4, 4), 16u) << "width";
    EXPECT_EQ(LittleEndian(ico, small + 8, 4), 32u) << "height of colour and mask together";
    EXPECT_EQ(LittleEndian(ico, small + 14, 2), 32u) << "bits a pixel";
    // The alpha is the fourth byte of each pixel. Rows are stored bottom-up, so (0, 0) is the
    // bottom-left corner and (15, 15) the top-right.
    const auto alphaAt = [&](int x, int y) { return ico[small + 40 + (static_cast<std::size_t>(y) * 16 + x) * 4 + 3]; };
    EXPECT_EQ(alphaAt(0, 0), 0);
    EXPECT_EQ(alphaAt(15, 15), 0);
    EXPECT_EQ(alphaAt(8, 8), 255);
}

}  // namespace
