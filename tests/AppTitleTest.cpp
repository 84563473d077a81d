// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/AppTitle.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

#ifndef _WIN32
// The cases are written for a Western locale's code page, Windows-1252,
// whatever locale the tests run in; the code page is chosen at first use.
[[maybe_unused]] const bool WesternLocale = setenv("LC_ALL", "C.UTF-8", 1) == 0;
#endif

TEST(ApplicationTitle, ComesFromTheExecutablesFileName)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/usr/bin/celestrix", "celestrix"},
        {"celestrix", "celestrix"},
        {"/opt/x.y/CELESTRIX", "Celestrix"},
        {"/home/me/CeLeStRiX.old.bin", "Celestrix"},
        {"/tmp/celestrix.", "celestrix"},
        {"/tmp/.hidden", ""},
        {"/tmp/\xC9TOILE", "\xC9toile"},
        {"/tmp/a", "a"},
        {"/tmp/ab CD", "ab cd"},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(ApplicationTitle(path), title) << path;
}

}
