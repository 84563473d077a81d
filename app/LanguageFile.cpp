// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/LanguageFile.h"

#include "common/CodePage.h"
#include "common/NativeFile.h"
#include "common/TextFile.h"
#include "common/Trim.h"
#include "common/Utf8.h"

#include <string_view>
#include <vector>

namespace {
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Whether the file whose first lines were read, and which has no UTF-8
// byte-order mark, is UTF-8: well-formed throughout, the rest of it included,
// with at least one character beyond ASCII. Any other file is taken to be in
// the program's code page already, as Windows takes an ANSI file.
bool WrittenInUtf8(const std::vector<std::string>& firstLines, TextFileReader& file)
{
    Utf8Evidence evidence;
    for (const auto& line : firstLines)
        evidence.Add(line);
    for (std::string line; evidence.WellFormed() && !file.AtEnd();) {
        file.ReadLine(line);
        evidence.Add(line);
    }
    return evidence.WellFormed() && evidence.HasMultiByteCharacter();
}

// The first count lines of the file, as the window holds them: a file marked
// as UTF-8, or found to be it, loses its mark and is converted into the
// program's code page, characters it lacks becoming "?". Linux editors save
// UTF-8, and so does Notepad, with a mark or without.
std::vector<std::string> ReadLines(const std::string& fileName, std::size_t count)
{
    TextFileReader file(fileName);
    std::vector<std::string> lines(count);
    for (auto& line : lines)
        file.ReadLine(line);
    const bool marked = !lines.empty() && lines.front().starts_with(Utf8ByteOrderMark);
    if (marked || WrittenInUtf8(lines, file)) {
        if (marked)
            lines.front().erase(0, Utf8ByteOrderMark.size());
        for (auto& line : lines)
            line = ActiveCodePage().FromUtf8(line);
    }
    file.Close();
    return lines;
}
}

bool LanguageFileExists(const std::string& fileName)
{
    return NativeFile::IsRegularFile(fileName);
}

void ReadCaptions(std::span<TCaptionedControl* const> controls, const std::string& fileName)
{
    const std::vector<std::string> lines = ReadLines(fileName, controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->SetCaption(Trim(lines[i]));
}
