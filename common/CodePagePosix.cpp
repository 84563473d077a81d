// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/CodePage.h"

#include "common/Utf8.h"

#include <algorithm>
#include <array>
#include <iconv.h>
#include <locale.h>
#include <mutex>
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
    void LearnLowerCase() const;

    unsigned number_;
    std::array<char32_t, 256> characters_{};
    std::vector<std::pair<char32_t, unsigned char>> bytes_; // sorted by character
    // Learnt at the first text that holds more than ASCII: it takes the
    // C.UTF-8 locale's case tables, and the texts lower-cased at start-up
    // (the program's own name) are ASCII, which lower-cases alike in every
    // Windows code page.
    mutable std::once_flag lowerLearnt_;
    mutable std::array<unsigned char, 256> lower_{};
};

// The character iconv gives for one byte; the byte's own value as a code
// point when iconv knows none (the bytes the code page leaves undefined).
char32_t CharacterOf(iconv_t toWide, unsigned char byte)
{
    char in = static_cast<char>(byte);
    std::array<wchar_t, 2> out{};
    char* inPos = &in;
    std::size_t inLeft = 1;
    char* outPos = reinterpret_cast<char*>(out.data());
    std::size_t outLeft = sizeof out;
    iconv(toWide, nullptr, nullptr, nullptr, nullptr);
    // Windows-1258 holds a letter back in case a combining accent follows;
    // the second call lets it out.
    constexpr auto Failed = static_cast<std::size_t>(-1);
    if (iconv(toWide, &inPos, &inLeft, &outPos, &outLeft) == Failed
        || iconv(toWide, nullptr, nullptr, &outPos, &outLeft) == Failed || sizeof out - outLeft != sizeof(wchar_t))
        return byte;
    return static_cast<char32_t>(out[0]);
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
    // The C library's wide characters are its own UCS-4: no second
    // converter is loaded for the other side.
    const iconv_t toWide = iconv_open("WCHAR_T", name.c_str());
    if (toWide == reinterpret_cast<iconv_t>(-1))
        throw std::invalid_argument("no conversion from " + name);
    for (int byte = 0; byte < 256; ++byte) {
        characters_[byte] = CharacterOf(toWide, static_cast<unsigned char>(byte));
        bytes_.emplace_back(characters_[byte], static_cast<unsigned char>(byte));
    }
    iconv_close(toWide);
    // Where two bytes give one character, the lower byte comes first.
    std::sort(bytes_.begin(), bytes_.end());
}

void IconvCodePage::LearnLowerCase() const
{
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
    const bool ascii = std::all_of(lowered.begin(), lowered.end(),
        [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (ascii) {
        for (char& byte : lowered)
            byte = byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
        return lowered;
    }
    std::call_once(lowerLearnt_, [this] { LearnLowerCase(); });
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
