// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "icon_formats.h"

#include <zlib.h>

namespace {

// Most significant byte first, as PNG wants: 13 becomes 00 00 00 0D.
void PutBigEndian32(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Least significant byte first, keeping byteCount bytes: 40 with four bytes becomes 28 00 00 00,
// and higher bytes beyond byteCount are dropped.
void PutLittleEndian(Bytes& bytes, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The length counts the data only, while the CRC covers the type and the data but not the length,
// hence typeStart is taken before the type goes in.
void PutPngChunk(Bytes& png, const char* type, const Bytes& data)
{
    PutBigEndian32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uLong crc = crc32(0, png.data() + typeStart, static_cast<uInt>(png.size() - typeStart));
    PutBigEndian32(png, static_cast<std::uint32_t>(crc));
}

}  // namespace

// Expects Rgba to hold Size * Size * 4 bytes, top row first. Each row gets a leading filter byte
// 0, so a 16-pixel image gives 16 rows of 1 + 64 = 1040 bytes, all deflated into one IDAT chunk.
Bytes EncodePng(const Image& image)
{
    const std::size_t stride = static_cast<std::size_t>(image.Size) * 4;
    Bytes rows;
    for (int y = 0; y < image.Size; ++y) {
        rows.push_back(0);  // filter type: none
        const auto start = image.Rgba.begin() + static_cast<std::ptrdiff_t>(y * stride);
        rows.insert(rows.end(), start, start + static_cast<std::ptrdiff_t>(stride));
    }
    // compressBound gives the worst-case size, so one call fits; compress2 then sets packedSize to
    // the size used, and the buffer is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    Bytes packed(packedSize);
    compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    Bytes header;
    PutBigEndian32(header, static_cast<std::uint32_t>(image.Size));
    PutBigEndian32(header, static_cast<std::uint32_t>(image.Size));
    // Thirteen header bytes in all: width and height, four bytes each, then these five.
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, no interlace

    // The fixed eight-byte PNG signature.
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutPngChunk(png, "IHDR", header);
    PutPngChunk(png, "IDAT", packed);
    PutPngChunk(png, "IEND", {});
    return png;
}

// An icon bitmap: BITMAPINFOHEADER with doubled height, BGRA rows bottom-up, then
// the 1-bit AND mask (set where fully transparent) with rows padded to 4 bytes.
Bytes EncodeIcoBitmap(const Image& image)
{
    const int size = image.Size;
    // Mask rows are padded to whole 32-bit words: size 16 gives (16 + 31) / 32 * 4 = 4 bytes, size
    // 48 gives 8.
    const std::uint32_t maskStride = static_cast<std::uint32_t>((size + 31) / 32 * 4);
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(size * size * 4);
    Bytes dib;
    PutLittleEndian(dib, 40, 4);
    PutLittleEndian(dib, static_cast<std::uint32_t>(size), 4);
    // The height counts the colour rows and the mask rows together.
    PutLittleEndian(dib, static_cast<std::uint32_t>(size * 2), 4);
    PutLittleEndian(dib, 1, 2);   // planes
    PutLittleEndian(dib, 32, 2);  // bits a pixel
    PutLittleEndian(dib, 0, 4);   // uncompressed
    // Image size: colour bytes plus mask bytes, so size 16 gives 1024 + 4 * 16 = 1088.
    PutLittleEndian(dib, pixelBytes + maskStride * static_cast<std::uint32_t>(size), 4);
    // The sixteen zero bytes complete the 40-byte header: 4 + 4 + 4 + 2 + 2 + 4 + 4 = 24 bytes
    // written so far.
    dib.insert(dib.end(), 16, 0);  // resolution and palette: unused

    // Bottom-up: the image's last row is written first.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const std::uint8_t* p = &image.Rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            // RGBA reordered to BGRA.
            dib.insert(dib.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        // Bit 7 of each byte is the leftmost pixel: x = 10 sets byte 1 with 0x80 >> 2 = 0x20.
        for (int x = 0; x < size; ++x)
            if (image.Rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        dib.insert(dib.end(), row.begin(), row.end());
    }
    return dib;
}

// A 6-byte header, one 16-byte directory entry for each pair of size and image data, then the data
// in the same order.
Bytes EncodeIco(const std::vector<std::pair<int, Bytes>>& entries)
{
    Bytes ico;
    PutLittleEndian(ico, 0, 2);  // reserved
    PutLittleEndian(ico, 1, 2);  // type: icon
    PutLittleEndian(ico, static_cast<std::uint32_t>(entries.size()), 2);
    // Where the first image begins, right after the directory: three entries give 6 + 48 = 54.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (const auto& [size, data] : entries) {
        // The width and height fields are one byte each, so sizes of 256 and up are written as 0.
        const std::uint8_t sizeByte = size >= 256 ? 0 : static_cast<std::uint8_t>(size);  // 0 stands for 256
        ico.insert(ico.end(), {sizeByte, sizeByte, 0, 0});  // width, height, palette size, reserved
        PutLittleEndian(ico, 1, 2);                         // planes
        PutLittleEndian(ico, 32, 2);                        // bits a pixel
        PutLittleEndian(ico, static_cast<std::uint32_t>(data.size()), 4);
        PutLittleEndian(ico, offset, 4);
        offset += static_cast<std::uint32_t>(data.size());
    }
    for (const auto& entry : entries)
        ico.insert(ico.end(), entry.second.begin(), entry.second.end());
    return ico;
}

