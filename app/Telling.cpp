// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/Telling.h"

std::string CoordinatesText(const CoordinateFields& fields)
{
    // The seven fields bind in the lookup's order; the sign goes straight before the degrees with
    // no space between.
    const auto& [hours, minutes, seconds, sign, degrees, arcMinutes, arcSeconds] = fields;
    return "Right ascension " + hours + "h " + minutes + "m " + seconds + "s, declination " + sign + degrees
        + "\xB0 " + arcMinutes + "' " + arcSeconds + "\".";
}

std::string LookupResultText(const std::optional<CoordinateFields>& found, std::string_view note)
{
    if (!found)
        return std::string(NotInCatalogueText);
    const std::string coordinates = CoordinatesText(*found);
    if (note.empty())
        return coordinates;
    std::string text(note);
    // A note without a final full stop gets one, so "Open cluster" becomes "Open cluster. Right
    // ascension ...". The text is never empty here, because an empty note returned above.
    if (text.back() != '.')
        text += '.';
    return text + ' ' + coordinates;
}
