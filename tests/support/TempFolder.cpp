// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "TempFolder.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace {
// A folder of a fresh random name under the parent given.
std::filesystem::path MakeUniqueFolder(const std::filesystem::path& base)
{
    std::random_device random;
    // Up to 100 random names are tried; create_directory returns false when the name already
    // exists, so a clash moves on to the next name, such as celestrix-test-0000002a.
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "celestrix-test-%08x", static_cast<unsigned>(random()));
        if (std::filesystem::create_directory(base / name))
            return base / name;
    }
    throw std::runtime_error("cannot make a temporary folder");
}
}

TempFolder::TempFolder()
    : TempFolder(std::filesystem::temp_directory_path())
{
}

// path_ is declared before previous_, so the folder exists before the old working directory is
// saved.
TempFolder::TempFolder(const std::filesystem::path& parent)
    : path_(MakeUniqueFolder(parent))
    , previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(path_);
}

// Leaves the folder before removing it and gives the owner full access back in case a test took it
// away; error codes make failures be ignored rather than thrown.
TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, std::string_view bytes) const
{
    // Binary and truncating, so the bytes land unchanged and replace any earlier file of that
    // name.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a failed open and a failed write both throw.
    if (!out)
        throw std::runtime_error("cannot write " + name);
}

std::string TempFolder::Read(const std::string& name) const
{
    return ReadBytes(path_ / name);
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    // Reads up to end of file through the stream buffer, keeping every byte, zeros included.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
