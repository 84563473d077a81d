// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* LinkFileName = "link.url";

// Writes the Internet shortcut: "[InternetShortcut]" and "URL=" with the url,
// byte for byte. Creates or truncates the file; raises IoError at the failing
// step, and the file is closed on every path. The shortcut may be a link to
// another file: one that leads to any of the files to keep (the program's own
// inputs) is refused with "File access denied" and they stay as they are.
void WriteLinkFile(std::string_view url, std::initializer_list<const char*> filesToKeep,
    const std::string& fileName = LinkFileName);

// The URL of an Internet shortcut: the text after "URL=" on its first such
// line; none when the file has no such line. Raises IoError when the file
// cannot be read.
std::optional<std::string> ReadLinkFile(const std::string& fileName = LinkFileName);
