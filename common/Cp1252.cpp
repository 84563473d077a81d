// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/Cp1252.h"

#include "common/Utf8.h"

#include <array>

namespace {
// Code points of the bytes 80 to 9F.
constexpr std::array<char32_t, 32> HighControlRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}

char32_t Cp1252ToUnicode(unsigned char byte)
{
    // Only the bytes 80 to 9F differ from Latin-1: byte 80 gives HighControlRow[0], U+20AC, while
    // byte E9 stays U+00E9.
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlRow[byte - 0x80];
    return byte;
}

unsigned char UnicodeToCp1252(char32_t codePoint)
{
    // ASCII and A0 to FF map to the byte of the same value; other code points need the table, so
    // U+0080, which the table lacks, gives '?'.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    // A linear search over the 32 entries: U+2122 sits at index 25, giving byte 80 + 25 = 99.
    for (std::size_t i = 0; i < HighControlRow.size(); ++i) {
        if (HighControlRow[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // Each pass consumes one sequence or one malformed stretch and writes exactly one byte for it.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> cp = NextUtf8CodePoint(utf8, pos);
        out += static_cast<char>(cp ? UnicodeToCp1252(*cp) : '?');
    }
    return out;
}

unsigned char Cp1252ToLower(unsigned char byte)
{
    // These capitals lie 0x20 below their small forms (C9 becomes E9); D7, the multiplication
    // sign, has no case.
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return byte + 0x20;
    // The capitals in row 80 to 9F have their small forms elsewhere, 9F's at FF.
    switch (byte) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return byte;
    }
}
