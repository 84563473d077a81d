// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "TempFolder.h"
#include "catalogue/Lookup.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// A store loaded from a catalogue file holding these lines.
LineStore StoreOf(std::initializer_list<std::string> lines)
{
    // Each line gets a CRLF ending, and FileRead loads the file under CatalogueFileName. The count
    // check shows every line is stored, including blank lines and END.
    TempFolder folder;
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    folder.Write(CatalogueFileName, bytes);
    LineStore store;
    FileRead(store);
    EXPECT_EQ(store.LineCount, static_cast<int>(lines.size()));
    return store;
}

std::optional<CoordinateFields> Found(const CoordinateFields& fields)
{
    return fields;
}

// An empty optional, the expected result when no object is found.
const std::optional<CoordinateFields> NotFound;

TEST(ScanForObject, FindsObjectsByLetterAndNumber)
{
    // Each line tests one matching rule: blanks around fields, duplicates, a stored "01", a
    // lower-case letter, a blank number, and a line with too few bars.
    const LineStore store = StoreOf({
        "M 1|05|34|31.97|+|22|00|52.1|SNR Tau Crab Nebula",
        "N 1952| 05 |34 |31.9| - |22|00|52| dup of M 1",
        "N 224|00|42|44.3|+|41|16|09|",
        "N 01|1|1|1|+|1|1|1|",
        "N 7|first|a|b|+|c|d|e|",
        "N 7|second|a|b|+|c|d|e|",
        "I 434|05|40|59.0|-|02|27|30|",
        "m 2|lower|a|b|+|c|d|e|",
        "I   | blank number|a|b|+|c|d|e|",
        "N 8|few|bars",
        "",
        "END",
    });
    struct Case {
        const char* name;
        std::string choice;
        std::string number;
        std::optional<CoordinateFields> fields;
    };
    const Case cases[] = {
        {"M 1", "M", "1", Found({{"05", "34", "31.97", "+", "22", "00", "52.1"}})},
        {"fields trimmed", "NGC", "1952", Found({{"05", "34", "31.9", "-", "22", "00", "52"}})},
        {"typed blanks ignored", "NGC", " 224 ", Found({{"00", "42", "44.3", "+", "41", "16", "09"}})},
        {"first duplicate wins", "NGC", "7", Found({{"first", "a", "b", "+", "c", "d", "e"}})},
        {"IC selects I lines", "IC", "434", Found({{"05", "40", "59.0", "-", "02", "27", "30"}})},
        {"numbers compare as text", "NGC", "1", NotFound},
        {"stored 01 is not 1", "NGC", "1.0", NotFound},
        {"catalogue letter must match", "IC", "224", NotFound},
        {"lower-case letter never found", "M", "2", NotFound},
        {"empty number finds a blank number", "IC", "", Found({{"blank number", "a", "b", "+", "c", "d", "e"}})},
        {"fewer than eight bars", "NGC", "8", Found({{"few", "bars", "", "", "", "", ""}})},
        {"not in the catalogue", "M", "110", NotFound},
        {"no catalogue chosen", "", "1", NotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case, so no flag carries over from the one before.
        LookupState state;
        EXPECT_EQ(ScanForObject(store, state, c.choice, c.number), c.fields);
        EXPECT_TRUE(state.ScanDone);
        // NotFound is set exactly when no fields come back, and ScanDone is set either way.
        EXPECT_EQ(state.NotFound, !c.fields);
    }
}

TEST(ScanForObject, StartsEveryLookupWithClearedFlags)
{
    const LineStore store = StoreOf({"M 1|a|b|c|+|d|e|f|", "END"});
    LookupState state;
    // The same state is reused, so the second lookup must clear the NotFound left by the first.
    ScanForObject(store, state, "M", "2");
    EXPECT_TRUE(state.NotFound);
    ScanForObject(store, state, "M", "1");
    EXPECT_FALSE(state.NotFound);
    EXPECT_TRUE(state.ScanDone);
}

TEST(ScanForObject, WithNoCatalogueLoadedFindsNothing)
{
    LineStore store;
    LookupState state;
    // An empty store yields no object and still sets NotFound.
    EXPECT_EQ(ScanForObject(store, state, "M", "1"), NotFound);
    EXPECT_TRUE(state.NotFound);
}

TEST(STRread, ScansOneFieldAndStopsOnItsBar)
{
    struct Case {
        std::string line;
        int column;
        std::string token;
        int columnAfter;
    };
    // Columns count from 1, and the scan stops on the bar without passing it. In "M 1|05|", column
    // 5 is '0', so the token is "05" and Column ends at 7, the closing bar. A column past the end,
    // such as 5 in "M 12", gives an empty token and leaves Column unchanged.
    const Case cases[] = {
        {"M 1|05|", 3, "1", 4},
        {"M 1|05|", 5, "05", 7},
        {"M 1||", 5, "", 5},
        {"M 12", 3, "12", 5},
        {"M 12", 5, "", 5},
        {"M", 3, "", 3},
        {"", 3, "", 3},
    };
    for (const auto& c : cases) {
        LookupState state;
        state.CurLine = c.line;
        state.Column = c.column;
        STRread(state);
        EXPECT_EQ(state.Token, c.token) << c.line << " @" << c.column;
        EXPECT_EQ(state.Column, c.columnAfter) << c.line << " @" << c.column;
    }
}

}

TEST(NoteOfFoundObject, IsWhateverFollowsTheSeventhFieldsBar)
{
    // Notes come from after the bar that ends the seventh field. They are trimmed, a later bar is
    // kept, and the note is empty when there is no such bar or the line has too few fields.
    const LineStore store = StoreOf({
        "M 1|05|34|31.97|+|22|00|52.1|SNR Tau Crab Nebula",
        "M 2|05|34|31.97|+|22|00|52.1|  padded note \t",
        "M 3|05|34|31.97|+|22|00|52.1|note | with a bar",
        "M 4|05|34|31.97|+|22|00|52.1|",
        "M 5|05|34|31.97|+|22|00|52.1",
        "M 6|few|bars",
        "END",
    });
    const std::pair<const char*, const char*> cases[] = {
        {"1", "SNR Tau Crab Nebula"},
        {"2", "padded note"},
        {"3", "note | with a bar"},
        {"4", ""},
        {"5", ""},
        {"6", ""},
        {"7", ""},
    };
    for (const auto& [number, note] : cases) {
        SCOPED_TRACE(number);
        LookupState state;
        // M 1 is found first so the state holds a note. Number 7 is not in the store, and the
        // empty result shows that a failed lookup leaves none of M 1's note behind.
        ASSERT_TRUE(ScanForObject(store, state, "M", "1"));
        ScanForObject(store, state, "M", number);
        EXPECT_EQ(NoteOfFoundObject(state), note);
    }
}
