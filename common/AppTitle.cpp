// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/AppTitle.h"

#include "common/CodePage.h"

namespace {
std::string_view FileNameOf(std::string_view path)
{
#ifdef _WIN32
    // A drive colon also separates, so "C:CELESTRIX.EXE" yields "CELESTRIX.EXE".
    const auto slash = path.find_last_of("\\/:");
#else
    const auto slash = path.find_last_of('/');
#endif
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}

std::string ApplicationTitle(std::string_view executablePath)
{
    std::string_view name = FileNameOf(executablePath);
    // The cut is at the first dot: "celestrix.bin.exe" gives "celestrix", and a name starting with
    // "." gives an empty title.
    name = name.substr(0, name.find('.'));
    if (name.empty())
        return {};
    std::string title = ActiveCodePage().ToLower(name);
    // The first byte is put back unlowered, keeping its original case.
    title.front() = name.front();
    return title;
}
