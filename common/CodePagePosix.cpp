// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/CodePage.h"

#include "common/Utf8.h"

#include <algorithm>
#include <array>
#include <iconv.h>
#include <locale.h>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>
#include <wctype.h>

namespace {
// The character of every byte, as the C library's iconv converts it, and the
// byte of every character, learnt once when the code page is made.
class IconvCodePage final : public CodePage {
public:
    explicit IconvCodePage(unsigned number);

    unsigned Number() const override { return number_; }
    std::string ToUtf8(std::string_view bytes) const override;
    std::string FromUtf8(std::string_view utf8) const override;
    std::string ToLower(std::string_view bytes) const override;

private:
    unsigned char ByteOf(char32_t character) const;

    unsigned number_;
    std::array<char32_t, 256> characters_{};
    std::vector<std::pair<char32_t, unsigned char>> bytes_; // sorted by character
    std::array<unsigned char, 256> lower_{};
};

// The character iconv gives for one byte; the byte's own value as a code
// point when iconv knows none (the bytes the code page leaves undefined).
char32_t CharacterOf(iconv_t toUtf32, unsigned char byte)
{
    char in = static_cast<char>(byte);
    std::array<unsigned char, 8> out{};
    char* inPos = &in;
    std::size_t inLeft = 1;
    char* outPos = reinterpret_cast<char*>(out.data());
    std::size_t outLeft = out.size();
    iconv(toUtf32, nullptr, nullptr, nullptr, nullptr);
    // Windows-1258 holds a letter back in case a combining accent follows;
    // the second call lets it out.
    constexpr auto Failed = static_cast<std::size_t>(-1);
    if (iconv(toUtf32, &inPos, &inLeft, &outPos, &outLeft) == Failed
        || iconv(toUtf32, nullptr, nullptr, &outPos, &outLeft) == Failed || out.size() - outLeft != 4)
        return byte;
    return static_cast<char32_t>(out[0]) | static_cast<char32_t>(out[1]) << 8
        | static_cast<char32_t>(out[2]) << 16 | static_cast<char32_t>(out[3]) << 24;
}

// Lower-cases by Unicode's rules, which the C library's C.UTF-8 locale holds
// whatever the user's own locale is.
class UnicodeLowerCase {
public:
    UnicodeLowerCase() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {}
    ~UnicodeLowerCase()
    {
        if (locale_)
            freelocale(locale_);
    }
    UnicodeLowerCase(const UnicodeLowerCase&) = delete;
    UnicodeLowerCase& operator=(const UnicodeLowerCase&) = delete;

    char32_t operator()(char32_t character) const
    {
        if (!locale_)
            return character >= U'A' && character <= U'Z' ? character + 0x20 : character;
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(character), locale_));
    }

private:
    locale_t locale_;
};

IconvCodePage::IconvCodePage(unsigned number) : number_(number)
{
    const std::string name = "WINDOWS-" + std::to_string(number);
    const iconv_t toUtf32 = iconv_open("UTF-32LE", name.c_str());
    if (toUtf32 == reinterpret_cast<iconv_t>(-1))
        throw std::invalid_argument("no conversion from " + name);
    for (int byte = 0; byte < 256; ++byte) {
        characters_[byte] = CharacterOf(toUtf32, static_cast<unsigned char>(byte));
        bytes_.emplace_back(characters_[byte], static_cast<unsigned char>(byte));
    }
    iconv_close(toUtf32);
    std::stable_sort(bytes_.begin(), bytes_.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });

    const UnicodeLowerCase lower;
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t small = lower(characters_[byte]);
        const unsigned char smallByte = ByteOf(small);
        lower_[byte] = small != characters_[byte] && smallByte != '?' ? smallByte : static_cast<unsigned char>(byte);
    }
}

unsigned char IconvCodePage::ByteOf(char32_t character) const
{
    const auto found = std::lower_bound(bytes_.begin(), bytes_.end(), character,
        [](const auto& entry, char32_t wanted) { return entry.first < wanted; });
    return found != bytes_.end() && found->first == character ? found->second : '?';
}

std::string IconvCodePage::ToUtf8(std::string_view bytes) const
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (char byte : bytes)
        AppendUtf8(utf8, characters_[static_cast<unsigned char>(byte)]);
    return utf8;
}

std::string IconvCodePage::FromUtf8(std::string_view utf8) const
{
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> character = NextUtf8CodePoint(utf8, pos);
        bytes += static_cast<char>(character ? ByteOf(*character) : '?');
    }
    return bytes;
}

std::string IconvCodePage::ToLower(std::string_view bytes) const
{
    std::string lowered(bytes);
    for (char& byte : lowered)
        byte = static_cast<char>(lower_[static_cast<unsigned char>(byte)]);
    return lowered;
}

std::unique_ptr<CodePage> MakeActiveCodePage()
{
    try {
        return MakeCodePage(CodePageForLocale(CharacterLocaleName()));
    } catch (const std::invalid_argument&) {
        return MakeCodePage(1252);
    }
}
}

std::unique_ptr<CodePage> MakeCodePage(unsigned number)
{
    return std::make_unique<IconvCodePage>(number);
}

const CodePage& ActiveCodePage()
{
    static const std::unique_ptr<CodePage> active = MakeActiveCodePage();
    return *active;
}
