// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/ShortcutUrl.h"

std::string PercentEncodeHighBytes(std::string_view url)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(url.size());
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x80 pass through unchanged, so reserved characters and any existing "%xx"
        // stay as they were.
        if (byte < 0x80) {
            encoded += c;
            continue;
        }
        // Each high byte becomes three characters from its two nibbles: 0xB0 gives 'B' and '0', so
        // "%B0".
        encoded += '%';
        encoded += Hex[byte >> 4];
        encoded += Hex[byte & 0xF];
    }
    return encoded;
}
