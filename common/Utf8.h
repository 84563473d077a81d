// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes the well-formed UTF-8 sequence at text[pos] and moves pos past it.
// For a malformed one it gives nothing and moves pos past the bytes that
// began it (at least one), so that each malformed stretch counts once.
// Overlong forms, surrogates and code points past U+10FFFF are malformed.
std::optional<char32_t> NextUtf8CodePoint(std::string_view text, std::size_t& pos);

// What a text's bytes say about UTF-8, taken piece by piece (line by line,
// say; no piece may split a character): whether every byte is part of a
// well-formed sequence, and whether any character takes more than one byte.
class Utf8Evidence {
public:
    void Add(std::string_view bytes);
    bool WellFormed() const { return wellFormed_; }
    bool HasMultiByteCharacter() const { return multiByte_; }

private:
    bool wellFormed_ = true;
    bool multiByte_ = false;
};
