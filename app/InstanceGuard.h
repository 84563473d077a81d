// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* AlreadyRunningCaption = "Warning";
inline constexpr const char* AlreadyRunningText = "Celestrix is already running!";

// A window title is read into a buffer of this many bytes, its last one the
// terminating zero, so at most 127 characters take part in the comparison.
inline constexpr std::size_t TitleBufferSize = 128;

// A top-level window as the guard against a second copy sees it, where the
// desktop shows its windows.
struct TopLevelWindow {
    // This copy's own application window, or another window its toolkit made.
    bool BelongsToThisCopy = false;
    bool HasOwner = false;
    // The title's bytes as read; a layer need not read more than 128.
    std::string Title;
};

// Who made a window, as far as it says: the id of its process and the name
// of the host that process runs on (empty where it names none).
struct WindowMaker {
    std::optional<std::uint32_t> ProcessId;
    std::string Host;
};

// Whether the window was made by this very process, by whatever part of it:
// a toolkit's theme may open a connection of its own beside the program's. A
// process id is only this process's where the window names this host, or
// names none.
bool MadeByThisProcess(const WindowMaker& maker, std::uint32_t thisProcessId, const std::string& thisHost);

// Whether a copy can be known by this application title at all: an empty one
// is never matched (untitled windows abound, and every start would be
// refused), nor one too long to be read back whole.
bool RecognisableTitle(const std::string& applicationTitle);

// Whether the window is another copy's application window: not this copy's,
// without an owner, and titled exactly with the application title.
bool IsRunningCopy(const TopLevelWindow& window, const std::string& applicationTitle);

// Whether any of the desktop's top-level windows is another copy's.
bool AnyRunningCopy(const std::vector<TopLevelWindow>& windows, const std::string& applicationTitle);
