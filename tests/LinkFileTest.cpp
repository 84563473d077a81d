// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "TempFolder.h"
#include "common/IoError.h"
#include "link/LinkFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(WriteLinkFile, WritesTheTwoLinesByteForByte)
{
    TempFolder folder;
    const std::string url = "http://h/?d=+%2022\xB0%2000'%2052\"&v3=";
    WriteLinkFile(url, {});
    EXPECT_EQ(folder.Read("link.url"), "[InternetShortcut]\r\nURL=" + url + "\r\n");
    WriteLinkFile("", {});
    EXPECT_EQ(folder.Read("link.url"), "[InternetShortcut]\r\nURL=\r\n");
}

TEST(WriteLinkFile, ReportsWhatCannotBeWritten)
{
    TempFolder folder;
    std::filesystem::create_directory("folder.url");
#ifdef _WIN32
    // Windows has no device that is always full.
    const std::pair<const char*, int> cases[] = {{"folder.url", 5}};
#else
    std::filesystem::create_symlink("/dev/full", "full.url");
    const std::pair<const char*, int> cases[] = {{"folder.url", 5}, {"full.url", 101}};
#endif
    for (const auto& [name, code] : cases) {
        try {
            WriteLinkFile("http://x/", {}, name);
            ADD_FAILURE() << name;
        } catch (const IoError& error) {
            EXPECT_EQ(error.Code(), code) << name;
        }
    }
}

#ifndef _WIN32
TEST(WriteLinkFile, RefusesAShortcutThatLeadsToAFileToKeep)
{
    TempFolder folder;
    folder.Write("kept.txt", "M 1|05|\r\n");
    std::filesystem::create_symlink("kept.txt", "link.url");
    try {
        WriteLinkFile("http://x/", {"other.txt", "kept.txt"});
        ADD_FAILURE() << "wrote over kept.txt";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Code(), 5);
    }
    EXPECT_EQ(folder.Read("kept.txt"), "M 1|05|\r\n");
    std::filesystem::remove("link.url");
    std::filesystem::create_symlink("elsewhere.url", "link.url");
    WriteLinkFile("http://x/", {"kept.txt"});
    EXPECT_EQ(folder.Read("elsewhere.url"), "[InternetShortcut]\r\nURL=http://x/\r\n") << "other links are followed";
}
#endif

}
