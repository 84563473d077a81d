// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "catalogue/Lookup.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the window tells a screen-reader user beyond what its controls say
// themselves: a lookup's result, an action's outcome. The texts are in the
// catalogue's language, English, with Windows-1252 degree signs.

// When a told text is to be heard. A lookup's result waits for a pause with
// no newer text, so that typing "7000" is heard once; a newer text replaces a
// waiting one. An action's outcome is heard at once, and replaces a waiting
// lookup result too.
enum class TellWhen { AfterPause, AtOnce };

// The pause a lookup result waits for, in milliseconds; the layer that shows
// the window does the waiting.
inline constexpr int TellPauseMilliseconds = 300;

using TTellEvent = std::function<void(const std::string& text, TellWhen when)>;

inline constexpr std::string_view NotInCatalogueText = "Not in the catalogue.";

// A found object's coordinates, read as a sentence: "Right ascension 20h 59m
// 17.1s, declination +44° 31' 44"." The fields are in the lookup's order.
std::string CoordinatesText(const CoordinateFields& fields);

// A lookup's result: the object's note and its coordinates, or "Not in the
// catalogue." when nothing was found.
std::string LookupResultText(const std::optional<CoordinateFields>& found, std::string_view note);
