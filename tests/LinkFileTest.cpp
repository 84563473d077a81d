// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "TempFolder.h"
#include "common/IoError.h"
#include "link/LinkFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// The bytes of link.url and the URL they carry, both ways: where the program
// writes the file, it writes exactly these bytes for the URL; every file
// reads back as the URL (or none).
TEST(LinkFile, WritesAndReadsTheUrlLineByteForByte)
{
    // written marks the URLs for which WriteLinkFile must produce exactly these bytes. The other
    // cases only check reading.
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> url;
        bool written;
    };
    const Case cases[] = {
        {"a query with the degree sign", "[InternetShortcut]\r\nURL=http://h/?d=+%2022\xB0%2000'%2052\"&v3=\r\n",
            "http://h/?d=+%2022\xB0%2000'%2052\"&v3=", true},
        {"an empty link", "[InternetShortcut]\r\nURL=\r\n", "", true},
        {"a high byte last", "[InternetShortcut]\r\nURL=http://a/b\xB0\r\n", "http://a/b\xB0", true},
        {"another line first, line feeds alone", "[InternetShortcut]\nIconIndex=0\nURL=x y\n", "x y", false},
        {"no URL line", "[InternetShortcut]\r\n", std::nullopt, false},
        {"an empty file", "", std::nullopt, false},
    };
    // One folder serves all the cases; each case writes link.url again before reading it.
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.written) {
            // With no file name given, WriteLinkFile writes link.url, as the read right after it
            // shows. The empty list names no files to keep.
            WriteLinkFile(*c.url, {});
            EXPECT_EQ(folder.Read("link.url"), c.bytes);
        }
        // The bytes are written again even after a write check, so that cases never written by the
        // program are read back from their exact bytes too.
        folder.Write("link.url", c.bytes);
        EXPECT_EQ(ReadLinkFile(), c.url);
    }
}

TEST(WriteLinkFile, ReportsWhatCannotBeWritten)
{
    TempFolder folder;
    // A folder named folder.url cannot be opened as a file, which gives code 5. Writing through
    // the link to /dev/full fails with 101.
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
            // Reached only if no IoError was thrown.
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
        // link.url is a link to kept.txt, which is named in the keep list, so the write is refused
        // with code 5 and kept.txt is left unchanged.
        WriteLinkFile("http://x/", {"other.txt", "kept.txt"});
        ADD_FAILURE() << "wrote over kept.txt";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Code(), 5);
    }
    EXPECT_EQ(folder.Read("kept.txt"), "M 1|05|\r\n");
    std::filesystem::remove("link.url");
    std::filesystem::create_symlink("elsewhere.url", "link.url");
    // A link to a name outside the keep list is followed, and the shortcut lands in elsewhere.url.
    WriteLinkFile("http://x/", {"kept.txt"});
    EXPECT_EQ(folder.Read("elsewhere.url"), "[InternetShortcut]\r\nURL=http://x/\r\n") << "other links are followed";
}
#endif

}
