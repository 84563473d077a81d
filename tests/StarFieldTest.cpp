// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "JpegFixtures.h"
#include "app/JpegDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using namespace jpeg_fixtures;

TEST(ShippedStarField, IsABaselineJfifColourPictureOf592By593)
{
    const Bytes jpeg = ShippedStarField();
    ASSERT_GT(jpeg.size(), 1000u);

    // In the APP0 segment, the five bytes after the marker and the length name the format, their
    // NUL included.
    const std::size_t jfif = FindSegment(jpeg, 0xE0);
    ASSERT_NE(jfif, NotFound);
    EXPECT_EQ(std::string(jpeg.begin() + jfif + 4, jpeg.begin() + jfif + 9), std::string("JFIF\0", 5));
    const std::size_t frame = FindSegment(jpeg, 0xC0);  // baseline frame header
    ASSERT_NE(frame, NotFound);
    // Byte 9 of the baseline frame header is the component count; 3 means colour.
    EXPECT_EQ(jpeg[frame + 9], 3) << "colour components";

    const auto image = Decode(jpeg);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 592);
    EXPECT_EQ(image->Height, 593);
    // Three bytes a pixel, stored row after row.
    EXPECT_EQ(image->Pixels.size(), 592u * 593u * 3u);
}

// The window shows only the top-left 353 × 202 pixels, with controls on top.
TEST(ShippedStarField, ShowsStarsOnADarkSkyInTheVisiblePart)
{
    const auto image = Decode(ShippedStarField());
    ASSERT_TRUE(image);
    int brightPixels = 0;
    long long brightnessSum = 0;
    // Only the region the window shows is counted: 353 × 202 pixels.
    for (int y = 0; y < 202; ++y) {
        for (int x = 0; x < 353; ++x) {
            // Rows are Width pixels long, so pixel (x, y) starts at byte (y·Width + x)·3.
            const unsigned char* p = &image->Pixels[(static_cast<std::size_t>(y) * image->Width + x) * 3];
            // A pixel counts as a star only when even its darkest channel is 220 or more, which
            // only near-white pixels reach.
            brightPixels += std::min({p[0], p[1], p[2]}) >= 220;
            brightnessSum += p[0] + p[1] + p[2];
        }
    }
    EXPECT_GE(brightPixels, 5);
    // The mean over all 353 × 202 × 3 = 213,918 channel samples must stay below 40.
    EXPECT_LT(brightnessSum / (353 * 202 * 3), 40) << "the sky behind the controls should stay dark";
}

TEST(DecodeJpeg, DecodesToRgbCloseToWhatWasEncoded)
{
    struct Case {
        const char* name;
        int width, height, components;
        bool progressive;
    };
    // 37 × 5 and 1 × 1 are not multiples of the 8-pixel block, so partial blocks at the edges must
    // be cropped.
    const Case cases[] = {
        {"colour, baseline", 64, 48, 3, false},
        {"colour, progressive", 64, 48, 3, true},
        {"grey becomes RGB", 40, 24, 1, false},
        {"grey, progressive", 40, 24, 1, true},
        {"sizes off the block grid", 37, 5, 3, false},
        {"a single pixel", 1, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = MakePicture(c.width, c.height, c.components);
        const auto image = Decode(EncodeJpeg(picture, c.progressive));
        ASSERT_TRUE(image);
        ASSERT_EQ(image->Width, c.width);
        ASSERT_EQ(image->Height, c.height);
        ASSERT_EQ(image->Pixels.size(), static_cast<std::size_t>(c.width) * c.height * 3);

        long long difference = 0;
        for (std::size_t pixel = 0; pixel < image->Pixels.size() / 3; ++pixel) {
            for (int channel = 0; channel < 3; ++channel) {
                // A grey source has one sample a pixel, so all three decoded channels are compared
                // with that one sample.
                const int source = c.components == 1 ? 0 : channel;
                difference += std::abs(image->Pixels[pixel * 3 + channel] - picture.samples[pixel * c.components + source]);
            }
        }
        // The mean absolute difference per channel sample must be at most 4, which allows for
        // lossy coding.
        EXPECT_LE(difference / static_cast<long long>(image->Pixels.size()), 4);
    }
}

// Takes the picture by value, so each damaged case is a copy and good stays sound.
Bytes WithBytes(Bytes jpeg, std::size_t offset, std::initializer_list<unsigned char> bytes)
{
    std::copy(bytes.begin(), bytes.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(offset));
    return jpeg;
}

Bytes Scrambled(Bytes jpeg, std::size_t offset, std::size_t count)
{
    // XOR with 0x5A changes every byte in the range.
    for (std::size_t i = offset; i < offset + count; ++i)
        jpeg[i] ^= 0x5A;
    return jpeg;
}

TEST(DecodeJpeg, RefusesDamagedOrForeignBytesSilently)
{
    const Bytes good = ColourFixture();
    const std::size_t frame = FindSegment(good, 0xC0);
    const std::size_t huffman = FindSegment(good, 0xC4);
    const std::size_t quantisation = FindSegment(good, 0xDB);
    const std::size_t scan = ScanDataStart(good);
    // Halfway between the start of the scan data and the end of the file.
    const std::size_t scanMiddle = (scan + good.size()) / 2;
    ASSERT_NE(frame, NotFound);
    ASSERT_NE(huffman, NotFound);
    ASSERT_NE(quantisation, NotFound);
    const std::string text = "Celestrix star field\n";
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 1, 0};

    // Offsets follow the JPEG frame header: precision at frame+4, height at frame+5 and width at
    // frame+7. 0x4E20 in both gives 20000 × 20000 = 400 million pixels. Huffman code counts start
    // at huffman+5, and the quantisation table number byte is at +4.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"text", Bytes(text.begin(), text.end())},
        {"a PNG header", png},
        {"start marker only", Truncated(good, 2)},
        {"cut inside the headers", Truncated(good, frame + 6)},
        {"cut where the scan data begins", Truncated(good, scan)},
        {"cut in the middle of the scan", Truncated(good, scanMiddle)},
        {"end marker missing", Truncated(good, good.size() - 2)},
        {"start marker damaged", WithBytes(good, 1, {0x00})},
        {"zero height", WithBytes(good, frame + 5, {0, 0})},
        {"12-bit samples", WithBytes(good, frame + 4, {12})},
        {"Huffman table overfull", WithBytes(good, huffman + 5, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"quantisation table number out of range", WithBytes(good, quantisation + 4, {0x07})},
        {"claims 400 megapixels", WithBytes(good, frame + 5, {0x4E, 0x20, 0x4E, 0x20})},
        {"end marker inside the scan", WithBytes(good, scanMiddle, {0xFF, 0xD9})},
        {"scan bytes scrambled", Scrambled(good, scanMiddle, 16)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Both streams are captured, so any printout during a refused decode fails the test.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const auto image = Decode(bytes);
        const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_FALSE(image);
        EXPECT_EQ(printed, "");
    }
    // The raw entry point must also refuse a null buffer of length 0.
    EXPECT_FALSE(DecodeJpeg(nullptr, 0));
    // Checks that each refusal comes from the damage and not from the fixture itself.
    EXPECT_TRUE(Decode(good)) << "the damaged copies come from a sound picture";
}

}  // namespace
