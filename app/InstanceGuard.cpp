// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/InstanceGuard.h"

#include <algorithm>
#include <string_view>

namespace {
// What a title buffer holds: the text up to its first zero byte, cut to fit.
std::string_view AsReadIntoBuffer(std::string_view title)
{
    // The text is cut at its first zero byte, then to 127 characters; a 200-character title reads
    // back as its first 127.
    title = title.substr(0, title.find('\0'));
    return title.substr(0, TitleBufferSize - 1);
}
}

bool MadeByThisProcess(const WindowMaker& maker, std::uint32_t thisProcessId, const std::string& thisHost)
{
    // A window naming no process id never matches, and one naming no host counts as this host.
    return maker.ProcessId == thisProcessId && (maker.Host.empty() || maker.Host == thisHost);
}

bool RecognisableTitle(const std::string& applicationTitle)
{
    // A title longer than 127 characters would read back cut short, never equal to itself, so it
    // is refused.
    return !applicationTitle.empty() && AsReadIntoBuffer(applicationTitle) == applicationTitle;
}

bool IsRunningCopy(const TopLevelWindow& window, const std::string& applicationTitle)
{
    if (window.BelongsToThisCopy || window.HasOwner || !RecognisableTitle(applicationTitle))
        return false;
    // Both sides are compared as read into the buffer.
    return AsReadIntoBuffer(window.Title) == applicationTitle;
}

bool AnyRunningCopy(const std::vector<TopLevelWindow>& windows, const std::string& applicationTitle)
{
    // Stops at the first match; an empty list gives false.
    return std::any_of(windows.begin(), windows.end(),
        [&](const TopLevelWindow& window) { return IsRunningCopy(window, applicationTitle); });
}
