// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "catalogue/LineStore.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The seven coordinate fields of an object's line, trimmed, in the order they
// stand on the line: right-ascension hours, minutes and seconds, declination
// sign, degrees, minutes and seconds.
inline constexpr int CoordinateFieldCount = 7;
using CoordinateFields = std::array<std::string, CoordinateFieldCount>;

// The state of the last lookup. CurLine and Token point into the store.
struct LookupState {
    bool ScanDone = false;
    bool NotFound = false;
    int LineIndex = 0;
    std::string_view CurLine;
    int Column = 0;
    std::string_view Token;
};

// Sets Token to the characters of CurLine from Column up to, not including,
// the next "|" (or the end of the line), and leaves Column on that "|".
void STRread(LookupState& state);

// Scans the store from its first line for the first line whose letter is the
// first letter of the catalogue choice and whose number is the typed number,
// both compared trimmed, and returns that line's seven fields. Reaching the
// end marker instead raises NotFound and returns nothing, as does a store
// with no catalogue loaded.
std::optional<CoordinateFields> ScanForObject(const LineStore& store, LookupState& state,
    std::string_view catalogueChoice, std::string_view typedNumber);

// The found object's note: whatever follows the seventh field's bar on
// CurLine, trimmed; the lookup itself never reads it. Empty when the last
// lookup found nothing or the line has no note.
std::string_view NoteOfFoundObject(const LookupState& state);
