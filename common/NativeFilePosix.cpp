// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "common/NativeFile.h"

#include "common/IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NativeFile {

namespace {
[[noreturn]] void ThrowLastError()
{
    throw IoErrorFromErrno(errno);
}

bool IsNullDevice(const struct stat& info)
{
    struct stat null {};
    return S_ISCHR(info.st_mode) && ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode)
        && info.st_rdev == null.st_rdev;
}

// Which kinds of file the program reads and writes. A pipe or a socket would
// have it wait for another process, a device could keep it waiting or feed it
// bytes without end: they are refused, as a folder is. The null device reads
// as an empty file. A character device takes written bytes or refuses them at
// once, so writing to one (the null device, or /dev/full, which reports a
// full disk) goes ahead.
bool ReadsAsTextFile(const struct stat& info)
{
    return S_ISREG(info.st_mode) || IsNullDevice(info);
}

bool WritesAsTextFile(const struct stat& info)
{
    return S_ISREG(info.st_mode) || S_ISCHR(info.st_mode);
}

using KindTest = bool (*)(const struct stat&);

// Opens without ever waiting: a pipe opens at once with O_NONBLOCK, and the
// descriptor keeps the flag, which changes nothing for a plain file. A
// terminal opened for writing does not become the program's own.
Handle OpenWithoutWaiting(const std::string& name, int flags, KindTest accepted)
{
    if (name.find('\0') != std::string::npos)
        throw IoError(IoCode::InvalidFilename);
    struct stat info {};
    const int fd = ::open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        const int err = errno;
        // A socket cannot be opened at all, nor a pipe for writing while
        // nobody reads it: they are refused as any pipe or socket is.
        if (err == ENXIO && ::stat(name.c_str(), &info) == 0 && !accepted(info))
            throw IoError(IoCode::AccessDenied);
        throw IoErrorFromErrno(err, FileStep::Open);
    }
    const bool known = ::fstat(fd, &info) == 0;
    const int err = errno;
    if (!known || !accepted(info)) {
        ::close(fd);
        throw known ? IoError(IoCode::AccessDenied) : IoErrorFromErrno(err);
    }
    return fd;
}
}

Handle OpenForReading(const std::string& name)
{
    return OpenWithoutWaiting(name, O_RDONLY, ReadsAsTextFile);
}

Handle CreateForWriting(const std::string& name)
{
    return OpenWithoutWaiting(name, O_WRONLY | O_CREAT | O_TRUNC, WritesAsTextFile);
}

std::size_t Read(Handle handle, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(handle, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            ThrowLastError();
    }
}

void Write(Handle handle, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t put = ::write(handle, data, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError();
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
}

void Close(Handle handle)
{
    if (::close(handle) != 0 && errno != EINTR)
        ThrowLastError();
}

bool IsRegularFile(const std::string& name)
{
    struct stat info {};
    return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool SameFile(const std::string& first, const std::string& second)
{
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev
        && a.st_ino == b.st_ino;
}

}
