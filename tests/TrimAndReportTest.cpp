// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/ErrorReport.h"
#include "common/Trim.h"

#include <gtest/gtest.h>

namespace {

// Bytes up to 32 are removed only at the two ends, so the inner space of "a b" stays; bytes above
// 32 are compared as unsigned, so 0x7F, 0xA0 and 0xFF survive even at an end.
TEST(Trim, DropsCodesUpTo32AtBothEndsOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"   ", ""},
        {" \t 12 \r\n", "12"},
        {std::string("\0\x01" "a b\x1F", 6), "a b"},
        {"\xA0" "5\xA0", "\xA0" "5\xA0"},
        {"\x7F" "x", "\x7F" "x"},
        {"\xFF ", "\xFF"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Trim(in), out) << '"' << in << '"';
}

// A stop is added only when the last character is above '.': '/' and 0xE9 get one, '!' and '-' do
// not, and empty stays empty.
TEST(ErrorReportText, AppendsAFullStopAfterCharactersAboveIt)
{
    const std::pair<std::string, std::string> cases[] = {
        {"File not found", "File not found."},
        {"I/O error 32", "I/O error 32."},
        {"Ends with stop.", "Ends with stop."},
        {"Ends with bang!", "Ends with bang!"},
        {"Ends with dash-", "Ends with dash-"},
        {"Ends with slash/", "Ends with slash/."},
        {"Ends high \xE9", "Ends high \xE9."},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ErrorReportText(in), out);
}

}
