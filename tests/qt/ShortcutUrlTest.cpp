// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "TempFolder.h"
#include "app/qt/ShortcutUrl.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlOfShortcut, ReadsTheUrlLine)
{
    TempFolder folder;
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"[InternetShortcut]\r\nURL=http://a/b\xB0\r\n", "http://a/b\xB0"},
        {"[InternetShortcut]\nIconIndex=0\nURL=x y\n", "x y"},
        {"[InternetShortcut]\r\nURL=\r\n", ""},
        {"[InternetShortcut]\r\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [bytes, url] : cases) {
        folder.Write("link.url", bytes);
        EXPECT_EQ(UrlOfShortcut("link.url"), url) << bytes;
    }
}

TEST(PercentEncodeHighBytes, EncodesOnlyBytesFrom80Up)
{
    EXPECT_EQ(PercentEncodeHighBytes("a\xB0 \"'$(x);\x7F\x80\xFF"), "a%B0 \"'$(x);\x7F%80%FF");
}

}
