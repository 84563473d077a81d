// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// Decoding the window's star-field picture: whole, and only the part the
// window shows, as its first paint does.
#include "TempFolder.h"
#include "app/JpegDecoder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void StarField_DecodeJpeg(benchmark::State& state)
{
    const std::string bytes = ReadBytes(std::filesystem::path(CELESTRIX_SOURCE_DIR) / "resources" / "starfield.jpg");
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (auto _ : state) {
        auto image = DecodeJpeg(data, bytes.size());
        if (!image)
            state.SkipWithError("the picture does not decode");
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(StarField_DecodeJpeg);

// The window's 353 x 202 pixels, 32 bits each, into a buffer made once.
void StarField_DecodeWindowPart(benchmark::State& state)
{
    const std::string bytes = ReadBytes(std::filesystem::path(CELESTRIX_SOURCE_DIR) / "resources" / "starfield.jpg");
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::vector<unsigned char> pixels(std::size_t{353} * 202 * 4);
    for (auto _ : state) {
        const bool decoded = DecodeJpegInto(data, bytes.size(), 353, 202, PixelLayout::Xrgb32,
            [&pixels](int width, int) { return RgbRows{pixels.data(), static_cast<std::size_t>(width) * 4}; });
        if (!decoded)
            state.SkipWithError("the picture does not decode");
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(StarField_DecodeWindowPart);

}
