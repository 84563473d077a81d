// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/CodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// One entry per Windows code page, given by its number.
struct CodePageCase {
    unsigned number;
    // Letters of the languages it serves: UTF-8, and the same in the code page.
    std::string letters;
    std::string bytes;
    // Capitals and their small forms, in the code page.
    std::string capitals;
    std::string smalls;
    // The bytes it leaves undefined.
    std::vector<unsigned char> undefined;
};

// Each capitals string lines up byte for byte with its smalls string. Code page 1256 leaves no
// byte undefined.
const CodePageCase CodePages[] = {
    {1250, "\xC5\x81\xC4\x85\xC5\xBC \xC4\x8D\xC5\x99 \xC5\x91\xC5\xB1 \xC8\x9B", "\xA3\xB9\xBF \xE8\xF8 \xF5\xFB ?",
        "\xA3\x8C\xAF\xC8\xD8\xA5", "\xB3\x9C\xBF\xE8\xF8\xB9", {0x81, 0x83, 0x88, 0x90, 0x98}},
    {1251, "\xD0\xAF \xD1\x91 \xD0\x87 \xD2\x90", "\xDF \xB8 \xAF \xA5", "\xDF\xA8\xA1\xAF\xA5\x80",
        "\xFF\xB8\xA2\xBF\xB4\x90", {0x98}},
    {1252, "\xC3\xA9 \xE2\x82\xAC \xC5\x93 \xE2\x80\x9C", "\xE9 \x80 \x9C \x93", "A\xC9\xDE\x8A\x8C\x8E\x9F\xD7\xDF",
        "a\xE9\xFE\x9A\x9C\x9E\xFF\xD7\xDF", {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
    {1253, "\xCE\xA3\xCF\x89 \xCE\x86", "\xD3\xF9 \xA2", "\xD3\xC1\xA2\xD9", "\xF3\xE1\xDC\xF9",
        {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF}},
    {1254, "\xC4\x9F\xC5\x9F \xC4\xB0\xC4\xB1", "\xF0\xFE \xDD\xFD", "\xD0\xDE\xC7", "\xF0\xFE\xE7",
        {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}},
    {1255, "\xD7\xA9\xD7\x9E\xD7\xA9", "\xF9\xEE\xF9", "A", "a",
        {0x81, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xCA, 0xD9, 0xDA, 0xDB, 0xDC,
            0xDD, 0xDE, 0xDF, 0xFB, 0xFC, 0xFF}},
    {1256, "\xD8\xB3\xD9\x85\xD8\xA7\xD8\xA1", "\xD3\xE3\xC7\xC1", "\x8C\xC7", "\x9C\xC7", {}},
    {1257, "\xC4\x81\xC5\xA1 \xC4\x97", "\xE2\xF0 \xEB", "\xC2\xD0\xCB\xA8", "\xE2\xF0\xEB\xB8",
        {0x81, 0x83, 0x88, 0x8A, 0x8C, 0x90, 0x98, 0x9A, 0x9C, 0x9F, 0xA1, 0xA5}},
    {1258, "\xC6\xB0\xC6\xA1 \xC4\x91", "\xFD\xF5 \xF0", "\xDD\xD5\xD0\xC3", "\xFD\xF5\xF0\xE3",
        {0x81, 0x8A, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9D, 0x9E}},
};

// Lets gtest name a failing parameter "Windows-N" instead of dumping the struct's bytes.
void PrintTo(const CodePageCase& c, std::ostream* out)
{
    *out << "Windows-" << c.number;
}

class EachCodePage : public ::testing::TestWithParam<CodePageCase> {
protected:
    // A fresh page is made for each test from the parameter's number.
    std::unique_ptr<CodePage> page = MakeCodePage(GetParam().number);
};

// All 256 byte values in order, NUL included.
std::string AllBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

TEST_P(EachCodePage, EveryByteSurvivesTheRoundTrip)
{
    EXPECT_EQ(page->Number(), GetParam().number);
    // The round trip is checked for the whole string at once and then for each byte alone. Every
    // byte, an undefined one too, must come back unchanged.
    EXPECT_EQ(page->FromUtf8(page->ToUtf8(AllBytes())), AllBytes());
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(page->FromUtf8(page->ToUtf8(byte)), byte) << b;
    }
}

TEST_P(EachCodePage, HoldsItsLanguagesLettersAndTheDegreeSignAtB0)
{
    EXPECT_EQ(page->FromUtf8(GetParam().letters), GetParam().bytes);
    // The list items and the URL's degree byte.
    EXPECT_EQ(page->ToUtf8("\xB0"), "\xC2\xB0");
    // The first two items are the field-of-view labels, and the third is a piece of a built link.
    // Each must round-trip and show its degree sign as U+00B0.
    for (const std::string item : {"1\xB0", "1\xB0" "15'", "&d=+%2022\xB0%2000'%2052.1\""}) {
        EXPECT_EQ(page->FromUtf8(page->ToUtf8(item)), item);
        EXPECT_NE(page->ToUtf8(item).find("\xC2\xB0"), std::string::npos) << item;
    }
    // Plain ASCII passes through unchanged.
    EXPECT_EQ(page->ToUtf8("Celestrix v.3 M 1"), "Celestrix v.3 M 1");
}

#ifndef _WIN32
// Where Windows puts the control character of the same value.
TEST_P(EachCodePage, AByteItLeavesUndefinedStandsForTheControlCharacterOfItsValue)
{
    // The expected UTF-8 is the two-byte form of the code point equal to the byte: lead 0xC0 | (b
    // >> 6) and continuation 0x80 | (b & 0x3F). For example, 0x81 gives C2 81.
    for (unsigned char byte : GetParam().undefined) {
        std::string control;
        control += static_cast<char>(0xC0 | (byte >> 6));
        control += static_cast<char>(0x80 | (byte & 0x3F));
        EXPECT_EQ(page->ToUtf8(std::string(1, static_cast<char>(byte))), control) << int(byte);
    }
}
#endif

TEST_P(EachCodePage, WhatItCannotHoldBecomesAQuestionMark)
{
    // Each malformed stretch becomes one "?". This is why the overlong form gives two and the
    // surrogate three, while the cut sequence swallows only its two bytes and leaves "z". U+0080
    // is well formed, yet no byte of any page stands for it.
    const std::pair<const char*, const char*> cases[] = {
        {"\xF0\x9F\x94\xAD", "?"},         // a telescope emoji, in no code page
        {"a\xE2\x82z", "a?z"},             // a cut sequence
        {"\xC0\xAF", "??"},                // an overlong form
        {"\xED\xA0\x80", "???"},           // a surrogate
        {"\xF4\x90\x80\x80", "????"},      // past U+10FFFF
        {"\xFF", "?"},                     // not UTF-8 at all
        {"\xC2\x80", "?"},                 // a control no byte stands for
    };
    for (const auto& [utf8, bytes] : cases)
        EXPECT_EQ(page->FromUtf8(utf8), bytes) << utf8;
}

TEST_P(EachCodePage, LowerCasesItsCapitals)
{
    // Bytes with no case, such as digits, space and B0, stay as they are.
    EXPECT_EQ(page->ToLower(GetParam().capitals), GetParam().smalls);
    EXPECT_EQ(page->ToLower("CELESTRIX 1\xB0"), "celestrix 1\xB0");
}

// ASCII alone, as in the program's name, and ASCII beside the code page's own
// letters lower-case alike: in Turkish too, "I" is "i".
TEST_P(EachCodePage, LowerCasesAsciiAloneAsBesideItsOwnLetters)
{
    // Every ASCII byte from 0 to 0x7F is lowered, and only A to Z may change, each by a fixed
    // offset.
    std::string ascii;
    for (int b = 0; b < 0x80; ++b)
        ascii += static_cast<char>(b);
    const std::string lowered = page->ToLower(ascii);
    std::string expected = ascii;
    for (char& c : expected)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    EXPECT_EQ(lowered, expected);
    // Lowering the joined string must equal joining the lowered parts, so a byte's lower case does
    // not depend on its neighbours.
    EXPECT_EQ(page->ToLower(ascii + GetParam().capitals), lowered + GetParam().smalls);
}

// This name has no hyphen, unlike PrintTo, because gtest allows only letters, digits and
// underscores in parameter names.
std::string CodePageName(const ::testing::TestParamInfo<CodePageCase>& info)
{
    return "Windows" + std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(CodePages, EachCodePage, ::testing::ValuesIn(CodePages), CodePageName);

// Windows keeps the nearest letter out: "ł" is not "l", nor "ș" "s".
TEST(CodePage, ALetterItLacksIsNotGivenALookAlike)
{
    const auto western = MakeCodePage(1252);
    // The Polish letters become "?" rather than a plain "l" or "a", and the "c" written as an
    // escape is a plain ASCII letter.
    EXPECT_EQ(western->FromUtf8("Generuj \xC5\x82\xC4\x85\x63ze"), "Generuj ??cze");
    EXPECT_EQ(western->FromUtf8("\xCE\xB1 \xD0\xB0"), "? ?");
    const auto cyrillic = MakeCodePage(1251);
    EXPECT_EQ(cyrillic->FromUtf8("\xC3\xA9\xC3\xB6"), "??");
}

TEST(CodePage, ChosenByTheLocalesLanguageAsWindowsChoosesIt)
{
    // The language code decides, matched whole, so "plx" and "p" fall back to 1252, as do "C",
    // "POSIX" and the empty name. The latin modifier moves only Serbian to 1250; be_BY@latin stays
    // 1251.
    const std::pair<const char*, unsigned> cases[] = {
        {"pl_PL.UTF-8", 1250}, {"cs_CZ.UTF-8", 1250}, {"sk_SK", 1250}, {"hu_HU.UTF-8", 1250},
        {"sl_SI.UTF-8", 1250}, {"hr_HR.UTF-8", 1250}, {"ro_RO.UTF-8", 1250}, {"sq_AL.UTF-8", 1250},
        {"sr_RS@latin", 1250}, {"sr_RS.UTF-8@latin", 1250}, {"sr_RS.UTF-8", 1251}, {"sr_ME", 1251},
        {"ru_RU.UTF-8", 1251}, {"ru", 1251}, {"uk_UA.UTF-8", 1251}, {"be_BY.UTF-8", 1251},
        {"be_BY@latin", 1251}, {"bg_BG.UTF-8", 1251}, {"mk_MK.UTF-8", 1251},
        {"el_GR.UTF-8", 1253}, {"el_CY", 1253}, {"tr_TR.UTF-8", 1254}, {"he_IL.UTF-8", 1255},
        {"ar_EG.UTF-8", 1256}, {"fa_IR.UTF-8", 1256}, {"ur_PK.UTF-8", 1256},
        {"et_EE.UTF-8", 1257}, {"lv_LV.UTF-8", 1257}, {"lt_LT.UTF-8", 1257}, {"vi_VN.UTF-8", 1258},
        {"de_DE.UTF-8", 1252}, {"en_US.UTF-8", 1252}, {"fr_FR@euro", 1252}, {"th_TH.UTF-8", 1252},
        {"ja_JP.UTF-8", 1252}, {"zh_CN.GB18030", 1252}, {"ko_KR.EUC-KR", 1252}, {"C", 1252},
        {"C.UTF-8", 1252}, {"POSIX", 1252}, {"", 1252}, {"plx_PL", 1252}, {"p", 1252},
    };
    for (const auto& [locale, number] : cases)
        EXPECT_EQ(CodePageForLocale(locale), number) << locale;
}

// Sets the three variables for the life of the object, then puts them back.
class LocaleVariables {
public:
    LocaleVariables(const char* all, const char* ctype, const char* lang)
    {
        // Each variable's previous value is saved before it is set, in the order LC_ALL, LC_CTYPE,
        // LANG.
        const std::pair<const char*, const char*> wanted[] = {{"LC_ALL", all}, {"LC_CTYPE", ctype}, {"LANG", lang}};
        for (const auto& [name, value] : wanted) {
            const char* old = std::getenv(name);
            // An unset variable is saved as nullopt, so the destructor unsets it again instead of
            // leaving it set to empty.
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            Set(name, value);
        }
    }
    ~LocaleVariables()
    {
        // Every saved value is put back, including an absent one.
        for (const auto& [name, value] : saved_)
            Set(name, value ? value->c_str() : nullptr);
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    // A null value unsets the variable. On Windows, an empty value is how _putenv_s removes it.
    static void Set(const char* name, const char* value)
    {
#ifdef _WIN32
        _putenv_s(name, value ? value : "");
#else
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
#endif
    }

    // The name pointers come from string literals in the constructor, so they outlive the object.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The C library's order: LC_ALL over LC_CTYPE over LANG, an empty one
// skipped. The message, time and number categories say nothing of it.
TEST(CodePage, TheLocaleIsTakenAsTheCLibraryTakesIt)
{
    struct Case {
        const char* all;
        const char* ctype;
        const char* lang;
        const char* locale;
    };
    // An empty variable counts as unset. With all three unset, the name is empty.
    const Case cases[] = {
        {"pl_PL.UTF-8", "ru_RU.UTF-8", "el_GR.UTF-8", "pl_PL.UTF-8"},
        {nullptr, "ru_RU.UTF-8", "el_GR.UTF-8", "ru_RU.UTF-8"},
        {"", "", "el_GR.UTF-8", "el_GR.UTF-8"},
        {"", nullptr, "cs_CZ", "cs_CZ"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // The object lives for one iteration only, so each case's variables are restored before
        // the next case sets its own.
        LocaleVariables variables(c.all, c.ctype, c.lang);
        EXPECT_EQ(CharacterLocaleName(), c.locale);
    }
}

TEST(CodePage, ANumberThatIsNoSingleByteCodePageIsRefused)
{
    // Each of these numbers throws invalid_argument rather than yielding a page.
    for (unsigned number : {0u, 65001u, 99999u})
        EXPECT_THROW(MakeCodePage(number), std::invalid_argument) << number;
}

}
