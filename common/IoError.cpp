// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/IoError.h"

#include <cerrno>

std::string IoErrorMessage(int code)
{
    switch (code) {
    case IoCode::FileNotFound: return "File not found";
    case IoCode::InvalidFilename: return "Invalid filename";
    case IoCode::TooManyOpenFiles: return "Too many open files";
    case IoCode::AccessDenied: return "File access denied";
    case IoCode::ReadBeyondEnd: return "Read beyond end of file";
    case IoCode::DiskFull: return "Disk full";
    case IoCode::InvalidNumericInput: return "Invalid numeric input";
    // A code with no message of its own, such as 32, reads "I/O error 32".
    default: return "I/O error " + std::to_string(code);
    }
}

IoError::IoError(int code)
    : IoError(code, IoErrorMessage(code))
{
}

IoError::IoError(int code, const std::string& message)
    : std::runtime_error(message)
    , code_(code)
{
}

// Skips the file layer's messages, so a system code equal to one of them, such as 5, still reads
// "I/O error 5".
IoError IoError::Numbered(int code)
{
    return IoError(code, "I/O error " + std::to_string(code));
}

#ifndef _WIN32
IoError IoErrorFromErrno(int err, FileStep step)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return IoError(IoCode::FileNotFound);
    case ENAMETOOLONG:
        return IoError(IoCode::InvalidFilename);
    case EINVAL:
        // During a read or write, EINVAL keeps its errno value as "I/O error N".
        return step == FileStep::Open ? IoError(IoCode::InvalidFilename) : IoError::Numbered(err);
    case EMFILE:
    case ENFILE:
        return IoError(IoCode::TooManyOpenFiles);
    // A folder where a file should be is refused, as Windows refuses it.
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return IoError(IoCode::AccessDenied);
    case ENOSPC:
    case EDQUOT:
        return IoError(IoCode::DiskFull);
    // Any other errno, EIO among them, keeps its own value in the message.
    default:
        return IoError::Numbered(err);
    }
}
#endif
