// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class TextFileReader;

inline constexpr int LineStoreCapacity = 20000;
inline constexpr const char* CatalogueFileName = "m_ngc_ic.txt";

struct LineStore;

// The store's lines, held one after another in a single block of text: a load
// makes no allocation per line, and a scan reads memory in order. Lines[i]
// reads as text; lines never set are empty. Only the load writes them.
class CatalogueLines {
public:
    // count lines, all empty, with room for textCapacity bytes of text.
    CatalogueLines(std::size_t count, std::size_t textCapacity);

    std::string_view operator[](std::size_t index) const
    {
        const std::uint32_t start = bounds_[index], end = bounds_[index + 1];
        return end > start ? std::string_view(text_.data() + start, end - start) : std::string_view();
    }

private:
    friend void FileRead(LineStore& store, const std::string& fileName);

    // Sets the line to the next line of the file.
    void ReadLine(std::size_t index, TextFileReader& file);
    // Sets the line to text that lies outside the block.
    void Set(std::size_t index, std::string_view text);

    // Sets where the line ends, which is where the next begins.
    void SetBounds(std::size_t index, std::size_t start);

    struct FreeBounds {
        void operator()(std::uint32_t* bounds) const { std::free(bounds); }
    };
    // Line i runs from bounds_[i] to bounds_[i + 1] in the block; a line
    // never set has no bounds that run forward and is empty. Zeroed by
    // calloc: a block this size comes as fresh pages from the system, so the
    // lines a load never reaches cost no memory.
    std::unique_ptr<std::uint32_t[], FreeBounds> bounds_;
    std::string text_;
};

// The catalogue's lines, held as read, indexed from 1. After a completed load
// Lines[LineCount] is the end marker, the only stored line that begins with
// "E" or "e"; LineCount is 0 until a load completes.
struct LineStore {
    LineStore();

    CatalogueLines Lines;
    int LineCount = 0;
};

// Raised when a catalogue file holds more lines than the store can take.
class CatalogueTooLong : public std::runtime_error {
public:
    explicit CatalogueTooLong(const std::string& fileName);
};

bool IsEndMarker(std::string_view line);

// Loads the catalogue file into the store. A file that ends without an end
// marker is complete: an end marker is stored after its last line. On any
// error LineCount stays 0.
void FileRead(LineStore& store, const std::string& fileName = CatalogueFileName);
