// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the desktop's opener needs from an Internet shortcut on Linux, where no
// shell opens the file itself. Plain C++: no toolkit needed.

// The URL of an Internet shortcut: the text after "URL=" on its first such
// line; none when the file has no such line. Raises IoError when the file
// cannot be read.
std::optional<std::string> UrlOfShortcut(const std::string& fileName);

// The url with every byte of 80 hex and above percent-encoded (B0 → %B0), as
// a browser takes it.
std::string PercentEncodeHighBytes(std::string_view url);
