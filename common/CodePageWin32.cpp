// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/CodePage.h"

#include "common/Utf8.h"

#include <stdexcept>

#include <windows.h>

namespace {
// Windows' own conversions, for the ANSI code page or one named by number.
class WindowsCodePage final : public CodePage {
public:
    WindowsCodePage(UINT codePage, unsigned number) : codePage_(codePage), number_(number) {}

    unsigned Number() const override { return number_; }
    std::string ToUtf8(std::string_view bytes) const override;
    std::string FromUtf8(std::string_view utf8) const override;
    std::string ToLower(std::string_view bytes) const override;

private:
    std::wstring Wide(std::string_view bytes) const;
    std::string Narrow(const std::wstring& text) const;

    UINT codePage_;
    unsigned number_;
};

// UTF-16 for UTF-8 text, a malformed stretch becoming one U+FFFD, which no
// ANSI code page holds; so does a character past U+FFFF, which none holds
// either, so that it gives one "?", not two.
std::wstring Utf8ToWide(std::string_view utf8)
{
    std::wstring wide;
    wide.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t character = NextUtf8CodePoint(utf8, pos).value_or(U'\uFFFD');
        wide += static_cast<wchar_t>(character < 0x10000 ? character : U'\uFFFD');
    }
    return wide;
}

std::wstring WindowsCodePage::Wide(std::string_view bytes) const
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage_, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage_, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

// No best fit: a character the code page lacks becomes "?", not a near letter.
std::string WindowsCodePage::Narrow(const std::wstring& text) const
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length
        = WideCharToMultiByte(codePage_, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage_, WC_NO_BEST_FIT_CHARS, text.data(), size, bytes.data(), length, "?", nullptr);
    return bytes;
}

std::string WindowsCodePage::ToUtf8(std::string_view bytes) const
{
    const std::wstring wide = Wide(bytes);
    std::string utf8;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t character = wide[i];
        if (character >= 0xD800 && character < 0xDC00 && i + 1 < wide.size()) {
            character = 0x10000 + ((character - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(utf8, character);
    }
    return utf8;
}

std::string WindowsCodePage::FromUtf8(std::string_view utf8) const
{
    return Narrow(Utf8ToWide(utf8));
}

std::string WindowsCodePage::ToLower(std::string_view bytes) const
{
    std::wstring wide = Wide(bytes);
    if (!wide.empty())
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return Narrow(wide);
}
}

std::unique_ptr<CodePage> MakeCodePage(unsigned number)
{
    // The numbers below 4 name no code page but the current ones (CP_ACP, ...).
    CPINFO info;
    if (number < 4 || !GetCPInfo(number, &info) || info.MaxCharSize != 1)
        throw std::invalid_argument("no single-byte code page " + std::to_string(number));
    return std::make_unique<WindowsCodePage>(number, number);
}

const CodePage& ActiveCodePage()
{
    static const WindowsCodePage active(CP_ACP, GetACP());
    return active;
}
