// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/Utf8.h"

namespace {
// A lead byte: how many bytes its sequence takes and the range its second
// byte must fall in, which rules out overlong forms, surrogates and code
// points past U+10FFFF. Length 0: the byte cannot start a sequence.
struct Lead {
    int length;
    unsigned char low;
    unsigned char high;
};

// E0 needs A0 to BF after it, since E0 80 would encode a point below U+0800 in three bytes. ED
// stops at 9F to keep out surrogates. F4 stops at 8F to stay within U+10FFFF. C0, C1, F5 to FF and
// lone continuation bytes give length 0.
Lead LeadOf(unsigned char byte)
{
    if (byte < 0x80)
        return {1, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, 0x80, 0xBF};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF};
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3, 0x80, 0xBF};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4, 0x80, 0xBF};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}
}

// The lead byte takes the top bits and each further byte six: U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// pos must be below text.size() on entry.
std::optional<char32_t> NextUtf8CodePoint(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    const Lead form = LeadOf(lead);
    if (form.length == 0) {
        ++pos;
        return std::nullopt;
    }
    // The mask keeps the lead's payload bits: 1F for two bytes, 0F for three, 07 for four.
    char32_t cp = form.length == 1 ? lead : lead & (0x7F >> form.length);
    for (int i = 1; i < form.length; ++i) {
        const std::size_t at = pos + static_cast<std::size_t>(i);
        // A sequence cut off by the end of text reads as byte 0, which fails every range.
        const auto next = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
        const unsigned char low = i == 1 ? form.low : 0x80;
        const unsigned char high = i == 1 ? form.high : 0xBF;
        if (next < low || next > high) {
            // pos stops on the offending byte, so that byte starts the next attempt: E2 41 gives
            // one failure, then 'A'.
            pos = at;
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += static_cast<std::size_t>(form.length);
    return cp;
}

void Utf8Evidence::Add(std::string_view bytes)
{
    // Scanning stops at the first malformed sequence, and once wellFormed_ is false, later calls
    // scan nothing.
    for (std::size_t pos = 0; pos < bytes.size() && wellFormed_;) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        // multiByte_ is set only by a well-formed sequence of two or more bytes.
        const std::size_t start = pos;
        if (!NextUtf8CodePoint(bytes, pos))
            wellFormed_ = false;
        else if (pos - start > 1)
            multiByte_ = true;
    }
}
