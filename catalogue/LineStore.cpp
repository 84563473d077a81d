// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "catalogue/LineStore.h"

#include "common/TextFile.h"

#include <limits>
#include <new>
#include <stdexcept>

namespace {
// Stored after the last line of a file that ends without a marker; its first letter satisfies
// IsEndMarker.
constexpr const char* StoredEndMarker = "END";

// Room for a full store of lines as long as the shipped catalogue's, reserved
// once: pages the lines never reach are never touched.
constexpr std::size_t TypicalLineLength = 48;
}

// bounds_ has count + 1 entries because line i ends at bounds_[i + 1]; calloc's zeros make every
// line start out empty.
CatalogueLines::CatalogueLines(std::size_t count, std::size_t textCapacity)
    : bounds_(static_cast<std::uint32_t*>(std::calloc(count + 1, sizeof(std::uint32_t))))
{
    if (!bounds_)
        throw std::bad_alloc();
    text_.reserve(textCapacity);
}

// The size is checked after the text has grown, and start never exceeds the size, so both casts
// fit in 32 bits. Writing bounds_[index + 1] also fixes where an unset next line would begin.
void CatalogueLines::SetBounds(std::size_t index, std::size_t start)
{
    if (text_.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("the catalogue's text passes 4 GiB");
    bounds_[index] = static_cast<std::uint32_t>(start);
    bounds_[index + 1] = static_cast<std::uint32_t>(text_.size());
}

// The text is copied into the block, so the line never refers to the caller's memory.
void CatalogueLines::Set(std::size_t index, std::string_view text)
{
    const std::size_t start = text_.size();
    text_.append(text);
    SetBounds(index, start);
}

// The reader appends straight onto the block, with no temporary string per line.
void CatalogueLines::ReadLine(std::size_t index, TextFileReader& file)
{
    const std::size_t start = text_.size();
    file.AppendLine(text_);
    SetBounds(index, start);
}

// Indices run 1 to LineStoreCapacity and slot 0 is never set, hence the one extra line; text room
// is 20000 × 48 = 960000 bytes.
LineStore::LineStore()
    : Lines(LineStoreCapacity + 1, LineStoreCapacity * TypicalLineLength)
{
}

CatalogueTooLong::CatalogueTooLong(const std::string& fileName)
    : std::runtime_error(fileName + " holds more than " + std::to_string(LineStoreCapacity) + " lines")
{
}

// Only the first byte counts: "END", "end" and "Eagle" all end a load, and an empty line never
// does.
bool IsEndMarker(std::string_view line)
{
    return !line.empty() && (line.front() == 'E' || line.front() == 'e');
}

// The capacity test comes before each line is stored, so at most 20000 lines fit, end marker
// included. Nineteen thousand nine hundred and ninety-nine lines plus a marker load. Twenty
// thousand lines without a marker throw, since no slot is left for the marker. An empty file
// stores just "END" at 1.
void FileRead(LineStore& store, const std::string& fileName)
{
    TextFileReader file(fileName);
    int i = 0;
    for (;;) {
        const bool endOfFile = file.AtEnd();
        if (i == LineStoreCapacity)
            throw CatalogueTooLong(fileName);
        ++i;
        if (endOfFile) {
            store.Lines.Set(i, StoredEndMarker);
            break;
        }
        store.Lines.ReadLine(i, file);
        if (IsEndMarker(store.Lines[i]))
            break;
    }
    file.Close();
    // Assigned last, so any throw earlier in the function leaves the count as it was.
    store.LineCount = i;
}
