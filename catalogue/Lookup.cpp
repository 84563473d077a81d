// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "catalogue/Lookup.h"

#include "common/Trim.h"

namespace {
// The number is read from column 3, just past the letter and separator: "M 1|…" gives token "1".
// The trimmed compare lets " 1 " match "1". Column is left on the number's bar, where ReadFields
// carries on.
bool LineMatches(LookupState& state, std::string_view letter, std::string_view number)
{
    if (state.CurLine.substr(0, 1) != letter)
        return false;
    state.Column = 3;
    STRread(state);
    return TrimmedView(state.Token) == number;
}

// Each step moves Column one past the bar STRread stopped on. A line with fewer than seven fields
// gets empty strings for the rest, because STRread returns an empty token past the line's end. The
// fields are copied into owned strings.
CoordinateFields ReadFields(LookupState& state)
{
    CoordinateFields fields;
    for (std::string& field : fields) {
        state.Column += 1;
        STRread(state);
        field = TrimmedView(state.Token);
    }
    return fields;
}

void MarkNotFound(LookupState& state)
{
    // ScanDone is set too, so a failed lookup also reads as finished.
    state.ScanDone = true;
    state.NotFound = true;
}
}

// Column is 1-based. On "M 1|12", Column 3 reads "1" and leaves Column at 4, the bar's 1-based
// position. Without a bar, Column becomes size + 1. A Column of 0 or less wraps to a huge start
// and yields an empty token.
void STRread(LookupState& state)
{
    const std::size_t start = static_cast<std::size_t>(state.Column - 1);
    if (start >= state.CurLine.size()) {
        state.Token = {};
        return;
    }
    const std::size_t bar = state.CurLine.find('|', start);
    const std::size_t stop = bar == std::string_view::npos ? state.CurLine.size() : bar;
    state.Token = state.CurLine.substr(start, stop - start);
    state.Column = static_cast<int>(stop) + 1;
}

std::optional<CoordinateFields> ScanForObject(const LineStore& store, LookupState& state,
    std::string_view catalogueChoice, std::string_view typedNumber)
{
    // Both flags are reset, so one state can serve repeated lookups.
    state.ScanDone = false;
    state.NotFound = false;
    if (store.LineCount == 0) {
        MarkNotFound(state);
        return std::nullopt;
    }
    // Only the first character is compared, so "IC" looks for "I" and "NGC" for "N". An empty
    // choice matches no line and runs to the end marker.
    const std::string_view letter = catalogueChoice.substr(0, 1);
    const std::string_view number = TrimmedView(typedNumber);
    std::optional<CoordinateFields> found;
    state.LineIndex = 1;
    // The end test follows the match test, so only lines before LineCount can be returned.
    // LineIndex is left one past the returned line.
    do {
        state.CurLine = store.Lines[static_cast<std::size_t>(state.LineIndex)];
        if (!letter.empty() && LineMatches(state, letter, number)) {
            found = ReadFields(state);
            state.ScanDone = true;
        }
        state.LineIndex += 1;
        // The last stored line is the end marker, whose letter no choice has.
        if (state.LineIndex == store.LineCount + 1) {
            MarkNotFound(state);
            return std::nullopt;
        }
    } while (!state.ScanDone);
    return found;
}

std::string_view NoteOfFoundObject(const LookupState& state)
{
    if (!state.ScanDone || state.NotFound)
        return {};
    // After ReadFields, Column is the 1-based position of the seventh bar, which as a 0-based
    // index is the first byte after it. This relies on CurLine and Column being untouched since
    // the scan.
    const std::size_t start = static_cast<std::size_t>(state.Column);
    if (start >= state.CurLine.size())
        return {};
    return TrimmedView(state.CurLine.substr(start));
}
