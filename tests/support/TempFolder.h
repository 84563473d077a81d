// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder, removed with the object: under the system's temporary folder
// unless another parent is given. While it lives, it is the current working
// directory, because the program opens its files by bare names there.
class TempFolder {
public:
    TempFolder();
    explicit TempFolder(const std::filesystem::path& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, std::string_view bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// The whole file, as bytes.
std::string ReadBytes(const std::filesystem::path& path);
