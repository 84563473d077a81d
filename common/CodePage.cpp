// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/CodePage.h"

#include <array>
#include <cstdlib>

namespace {
struct LanguageCodePage {
    std::string_view language;
    unsigned number;
};

// ISO 639 codes, as the C library's locale names give them.
constexpr std::array<LanguageCodePage, 27> CodePageOfLanguage = {{
    {"pl", 1250}, {"cs", 1250}, {"sk", 1250}, {"hu", 1250}, {"sl", 1250}, {"hr", 1250}, {"ro", 1250},
    {"sq", 1250},
    {"ru", 1251}, {"uk", 1251}, {"be", 1251}, {"bg", 1251}, {"sr", 1251}, {"mk", 1251},
    {"el", 1253},
    {"tr", 1254},
    {"he", 1255},
    {"ar", 1256}, {"fa", 1256}, {"ur", 1256},
    {"et", 1257}, {"lv", 1257}, {"lt", 1257},
    {"vi", 1258},
    // Older names some systems still use.
    {"iw", 1255}, {"sh", 1250}, {"mo", 1250},
}};
}

// The language is whatever comes before the first "_", "." or "@", so "pl_PL.UTF-8" gives "pl".
// The modifier is everything after "@": "sr_RS@latin" gives 1250, while "sr_RS" finds "sr" in the
// table and gives 1251.
unsigned CodePageForLocale(std::string_view localeName)
{
    // language[_territory][.codeset][@modifier]
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@"));
    const auto at = localeName.find('@');
    const std::string_view modifier = at == std::string_view::npos ? "" : localeName.substr(at + 1);
    if (language == "sr" && modifier == "latin")
        return 1250;
    for (const auto& entry : CodePageOfLanguage) {
        if (entry.language == language)
            return entry.number;
    }
    // Empty names, "C", "POSIX" and unlisted languages all end up here.
    return 1252;
}

std::string CharacterLocaleName()
{
    // LC_ALL is checked first. An empty value is skipped, so LC_ALL="" falls through to LC_CTYPE.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return {};
}
