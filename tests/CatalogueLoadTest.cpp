// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "TempFolder.h"
#include "catalogue/LineStore.h"
#include "common/IoError.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Builds count - 1 numbered CRLF lines and then appends last. Lines(n, "END\r\n") therefore puts
// the marker on line n.
std::string Lines(int count, const std::string& last)
{
    std::string text;
    for (int i = 1; i < count; ++i)
        text += "N " + std::to_string(i) + "|00|00|00|+|00|00|00|\r\n";
    return text + last;
}

TEST(FileRead, StopsAtTheFirstEndMarker)
{
    struct Case {
        const char* name;
        std::string bytes;
        int lineCount;
        std::string lastLine;
    };
    // lineCount includes the marker line, and lines are counted from 1. When the file has no
    // marker, the store still ends with an "END" line of its own: two lines give 3, and an empty
    // file gives 1.
    const Case cases[] = {
        {"upper-case marker third", "M 1|a|\r\nM 2|b|\r\nEND\r\nM 3|c|\r\n", 3, "END"},
        {"lower-case marker", "M 1|a|\ne\nM 2|b|\n", 2, "e"},
        {"marker text kept as read", "M 1|a|\nEnd of the catalogue  \n", 2, "End of the catalogue  "},
        {"only the marker", "END", 1, "END"},
        {"no marker: end of file ends it", "M 1|a|\r\nM 2|b|\r\n", 3, "END"},
        {"empty file", "", 1, "END"},
        {"empty lines are stored", "M 1|a|\n\n\nE\n", 4, "E"},
        {"exactly the capacity", Lines(LineStoreCapacity, "END\r\n"), LineStoreCapacity, "END"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // FileRead takes no path, so m_ngc_ic.txt is named relative to the current directory.
        TempFolder folder;
        folder.Write("m_ngc_ic.txt", c.bytes);
        LineStore store;
        FileRead(store);
        EXPECT_EQ(store.LineCount, c.lineCount);
        // Lines[LineCount] is the last line stored, which is the marker as read or the added
        // "END".
        EXPECT_EQ(store.Lines[store.LineCount], c.lastLine);
        // Only the first marker stops the load, so no line before it may be one.
        for (int i = 1; i < store.LineCount; ++i)
            EXPECT_FALSE(IsEndMarker(store.Lines[i])) << i;
    }
}

TEST(FileRead, KeepsLinesAsRead)
{
    TempFolder folder;
    // The bytes kept as they are here are a lower-case prefix, an empty line, inner spaces and the
    // raw B0 byte. Only the CRLF endings are dropped.
    folder.Write("m_ngc_ic.txt", "m 1|lower|\r\n\r\nN  12 |x\xB0|\r\nEND\r\n");
    LineStore store;
    FileRead(store);
    ASSERT_EQ(store.LineCount, 4);
    EXPECT_EQ(store.Lines[1], "m 1|lower|");
    EXPECT_EQ(store.Lines[2], "");
    EXPECT_EQ(store.Lines[3], "N  12 |x\xB0|");
}

// The store's line table and text block are made once, at their full
// capacity; what a load never reaches reads as empty, and text beyond the
// room first made for it moves none of the lines.
TEST(FileRead, LinesNotLoadedReadEmptyAndLongLinesOutgrowTheFirstRoom)
{
    // Slots 0 through LineStoreCapacity all exist and read empty, so the table has
    // LineStoreCapacity + 1 entries.
    LineStore fresh;
    for (int i : {0, 1, 2, LineStoreCapacity / 2, LineStoreCapacity})
        EXPECT_EQ(fresh.Lines[i], "") << "before any load, line " << i;

    struct Case {
        const char* name;
        int lines;
        std::size_t lineLength;
    };
    const Case cases[] = {
        {"three short lines", 3, 10},
        {"lines four times the usual length", 6000, 200},
        {"the full store of long lines", LineStoreCapacity - 1, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (int i = 1; i <= c.lines; ++i) {
            const std::string number = "N " + std::to_string(i) + "|";
            // Each line is "N i|" padded to lineLength with the letter 'a' + i % 26. For example,
            // i = 1 with length 10 gives "N 1|" and six 'b's.
            text += number + std::string(c.lineLength - number.size(), static_cast<char>('a' + i % 26)) + "\r\n";
        }
        TempFolder folder;
        folder.Write("m_ngc_ic.txt", text + "END\r\n");
        LineStore store;
        FileRead(store);
        // The extra line is the END marker.
        ASSERT_EQ(store.LineCount, c.lines + 1);
        EXPECT_EQ(store.Lines[0], "");
        for (int i : {1, c.lines / 2 + 1, c.lines}) {
            EXPECT_EQ(store.Lines[i].size(), c.lineLength) << i;
            // The prefix length is the digits of i plus three, for "N " and "|".
            EXPECT_EQ(store.Lines[i].substr(0, std::to_string(i).size() + 3), "N " + std::to_string(i) + "|") << i;
            EXPECT_EQ(store.Lines[i].back(), static_cast<char>('a' + i % 26)) << i;
        }
        EXPECT_EQ(store.Lines[store.LineCount], "END");
        // A stride of 997 samples the slots beyond the load without visiting all of them.
        for (int i = store.LineCount + 1; i <= LineStoreCapacity; i += 997)
            EXPECT_EQ(store.Lines[i], "") << i;
        // The last slot holds "END" only when the load fills the store exactly.
        EXPECT_EQ(store.Lines[LineStoreCapacity], c.lines + 1 == LineStoreCapacity ? "END" : "");
    }
}

TEST(FileRead, RefusesMoreLinesThanTheStoreHolds)
{
    // The first case has its marker one line past the capacity. In the second, the capacity is
    // used by data lines alone, so the added "END" would need one slot more.
    const std::pair<const char*, std::string> cases[] = {
        {"marker on line 20001", Lines(LineStoreCapacity + 1, "END\r\n")},
        {"20000 lines and no marker", Lines(LineStoreCapacity, "N 0|0|\r\n")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder;
        folder.Write("m_ngc_ic.txt", bytes);
        LineStore store;
        try {
            FileRead(store);
            ADD_FAILURE() << "loaded";
        } catch (const CatalogueTooLong& error) {
            EXPECT_STREQ(error.what(), "m_ngc_ic.txt holds more than 20000 lines");
        }
        // A refused load leaves no lines counted.
        EXPECT_EQ(store.LineCount, 0);
    }
}

TEST(FileRead, FailuresLeaveTheStoreEmpty)
{
    TempFolder folder;
    LineStore store;
    try {
        FileRead(store);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const IoError& error) {
        // A missing file reports code 2, "File not found".
        EXPECT_EQ(error.Code(), 2);
        EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_EQ(store.LineCount, 0);

    // The same store is reused, and a folder in the file's place fails with a different code. The
    // store stays empty after both failures.
    std::filesystem::create_directory("m_ngc_ic.txt");
    try {
        FileRead(store);
        ADD_FAILURE() << "loaded a folder";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Code(), 5);
    }
    EXPECT_EQ(store.LineCount, 0);
}

}
