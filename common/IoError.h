// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <stdexcept>
#include <string>

// Error codes of the file layer, beside the operating system's own.
namespace IoCode {
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFilename = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumericInput = 106;
}

// The message the program shows for an I/O error code.
std::string IoErrorMessage(int code);

// Raised at the failing open, read, write or close of a text file.
class IoError : public std::runtime_error {
public:
    // The message is the one of the code.
    explicit IoError(int code);
    // An error numbered by the system in a space of its own: "I/O error N".
    static IoError Numbered(int code);

    int Code() const { return code_; }

private:
    IoError(int code, const std::string& message);

    int code_;
};

#ifndef _WIN32
// The step of a file's life an errno value came from.
enum class FileStep { Open, Transfer };

// The error the program reports for an errno value, by its meaning: a missing
// file or folder, a refused access, too many open files, a full disk and a
// name the file system refuses take the file layer's codes; any other errno N
// reads "I/O error N" (EIO is "I/O error 5", not the file layer's code 5).
// EINVAL means a bad name only when opening.
IoError IoErrorFromErrno(int err, FileStep step = FileStep::Transfer);
#endif
