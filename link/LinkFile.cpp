// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "link/LinkFile.h"

#include "common/IoError.h"
#include "common/NativeFile.h"
#include "common/TextFile.h"

namespace {
// Compares the target with each file to keep through NativeFile::SameFile and throws on the first
// match, so a shortcut that leads to one of them is refused before anything is opened for writing.
void RefuseToWriteOver(std::initializer_list<const char*> filesToKeep, const std::string& fileName)
{
    for (const char* kept : filesToKeep) {
        if (NativeFile::SameFile(fileName, kept))
            throw IoError(IoCode::AccessDenied);
    }
}
}

void WriteLinkFile(std::string_view url, std::initializer_list<const char*> filesToKeep, const std::string& fileName)
{
    // The refusal has to come before the writer is made, because making it creates or truncates
    // the file, and a kept input would already be emptied.
    RefuseToWriteOver(filesToKeep, fileName);
    TextFileWriter file(fileName);
    file.WriteLine("[InternetShortcut]");
    std::string line = "URL=";
    line += url;
    file.WriteLine(line);
    // The close is part of the write, so a failure at that step is raised here like any other.
    file.Close();
}

std::optional<std::string> ReadLinkFile(const std::string& fileName)
{
    TextFileReader file(fileName);
    std::string line;
    // Reads line by line until the end of the file. The first line that begins with "URL=" wins,
    // and any later ones are never read.
    while (!file.AtEnd()) {
        file.ReadLine(line);
        // substr(4) drops the four bytes of "URL=". A bare "URL=" line gives an empty string,
        // which is not the same as none.
        if (line.starts_with("URL="))
            return line.substr(4);
    }
    // Reached when no line carries the prefix, an empty file included.
    return std::nullopt;
}
