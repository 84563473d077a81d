// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <memory>
#include <string>
#include <string_view>

// The 8-bit character set the window's texts are held in, as Windows holds
// them in its ANSI code page: one byte a character, B0 the degree sign.
// Every conversion between those bytes and the toolkit's Unicode goes through
// it, so that one code page decides all of them.
class CodePage {
public:
    virtual ~CodePage() = default;

    // Its Windows number: 1250, 1251, 1252, ...
    virtual unsigned Number() const = 0;

    // The bytes as UTF-8. No byte is lost: a byte the code page leaves
    // undefined stands for the control character of the same value, as on
    // Windows, so that FromUtf8 gives the same bytes back.
    virtual std::string ToUtf8(std::string_view bytes) const = 0;

    // UTF-8 text in this code page: a character it cannot hold becomes "?"
    // (never a look-alike: "ł" does not become "l"), and so does each
    // malformed stretch of UTF-8.
    virtual std::string FromUtf8(std::string_view utf8) const = 0;

    // The text lower-cased as the code page's language does; a letter whose
    // small form the code page lacks stays as it is.
    virtual std::string ToLower(std::string_view bytes) const = 0;
};

// The code page Windows chooses for the language of a POSIX locale name
// ("pl_PL.UTF-8", "sr_RS@latin", "el"): 1250 for the Central European
// languages written in Latin letters, 1251 for those written in Cyrillic,
// 1253 Greek, 1254 Turkish, 1255 Hebrew, 1256 Arabic, 1257 Baltic,
// 1258 Vietnamese, and 1252 for every other language, "C" and "POSIX"
// included.
unsigned CodePageForLocale(std::string_view localeName);

// The locale the C library takes its character set from: the first of
// LC_ALL, LC_CTYPE and LANG that is set and not empty ("" when none is).
std::string CharacterLocaleName();

// One of the single-byte Windows code pages by number. Raises
// std::invalid_argument for a number the system cannot convert.
std::unique_ptr<CodePage> MakeCodePage(unsigned number);

// The program's code page, chosen once, at first use: on Windows the ANSI
// code page; elsewhere the one for CharacterLocaleName().
const CodePage& ActiveCodePage();
