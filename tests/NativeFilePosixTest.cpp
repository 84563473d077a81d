// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// The Linux file layer: what it does with files that are not plain files, and
// what the system's error numbers read as.
#include "TempFolder.h"
#include "common/IoError.h"
#include "common/TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The result of a file action: the IoError's code and message, or Fine when no error was thrown.
struct Outcome {
    int code; // 0: no error
    std::string message;
    bool operator==(const Outcome&) const = default;
};

// googletest finds this overload to print an Outcome in failure messages.
void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << outcome.code << " \"" << outcome.message << "\"";
}

const Outcome Fine {0, ""};
// Code 5 with this message is what the file layer gives for anything it will not open as a plain
// file.
const Outcome Refused {5, "File access denied"};

// If a file action blocks, SIGALRM's default action ends the process after 20 seconds, so a hang
// becomes a failure. Both paths cancel the alarm before returning.
Outcome OutcomeOf(const std::function<void()>& action)
{
    // An open that waits for another process would stop the test here: the
    // alarm ends it instead.
    alarm(20);
    try {
        action();
    } catch (const IoError& error) {
        alarm(0);
        return {error.Code(), error.what()};
    }
    alarm(0);
    return Fine;
}

Outcome Reading(const std::string& name)
{
    return OutcomeOf([&] {
        TextFileReader file(name);
        file.ReadLine();
        file.Close();
    });
}

// Writes one line, so a device that accepts no bytes fails at the transfer and not at the open.
Outcome Writing(const std::string& name)
{
    return OutcomeOf([&] {
        TextFileWriter file(name);
        file.WriteLine("[InternetShortcut]");
        file.Close();
    });
}

// Binding creates a socket file under the name; it stays after the descriptor is closed. The
// address is zeroed and at most sun_path's size minus one bytes are copied, so the path ends in a
// zero.
void MakeSocket(const std::string& name)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    name.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

// The kind of file a name is, links not followed.
std::filesystem::file_type KindOf(const std::string& name)
{
    return std::filesystem::symlink_status(name).type();
}

// Besides each outcome, the test checks that the name is the same kind of file afterwards. For
// example, writing must not replace a pipe or a link with a plain file.
TEST(SpecialFiles, AreReadAndWrittenWithoutWaitingOrRefusedAndStayAsTheyWere)
{
    struct Case {
        const char* name;
        std::function<void()> make;
        Outcome reading;
        Outcome writing;
    };
    const Case cases[] = {
        {"a pipe", [] { ASSERT_EQ(mkfifo("f", 0666), 0); }, Refused, Refused},
        {"a socket", [] { MakeSocket("f"); }, Refused, Refused},
        {"a folder", [] { std::filesystem::create_directory("f"); }, Refused, Refused},
        {"a link to the null device: empty, and takes what is written",
            [] { std::filesystem::create_symlink("/dev/null", "f"); }, Fine, Fine},
        {"a link to a device that never ends",
            [] { std::filesystem::create_symlink("/dev/zero", "f"); }, Refused, Fine},
        {"a link to a device that is always full",
            [] { std::filesystem::create_symlink("/dev/full", "f"); }, Refused, {101, "Disk full"}},
        {"a link to a file that cannot be read or written",
            [] { std::filesystem::create_symlink("/proc/self/mem", "f"); }, {5, "I/O error 5"},
            {5, "I/O error 5"}},
    };
    // Each case makes "f" in a fresh folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.make();
        const auto kind = KindOf("f");
        EXPECT_EQ(Reading("f"), c.reading);
        EXPECT_EQ(Writing("f"), c.writing);
        EXPECT_EQ(KindOf("f"), kind);
    }
}

// With the other end open, a pipe could pass bytes: none pass, either way.
TEST(SpecialFiles, APipeWithAProgramAtTheOtherEndIsRefusedAndPassesNothing)
{
    TempFolder folder;
    ASSERT_EQ(mkfifo("f", 0666), 0);
    // Opening for reading without blocking succeeds even before any writer exists. The read below
    // then returns 0 or -1, never a byte.
    const int reader = open("f", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(Writing("f"), Refused);
    char byte = 0;
    EXPECT_LE(read(reader, &byte, 1), 0);

    // The write end opens without blocking because a reader is now present. Once five bytes are
    // queued, the file layer is asked to read "f" and must refuse.
    const int writer = open("f", O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "M 1\r\n", 5), 5);
    EXPECT_EQ(Reading("f"), Refused);
    EXPECT_EQ(read(reader, &byte, 1), 1) << "the bytes stay in the pipe for its reader";
    close(writer);
    close(reader);
}

TEST(SpecialFiles, ANameWithANulByteIsAnInvalidFilename)
{
    TempFolder folder;
    folder.Write("f", "x");
    // A six-byte name with a NUL inside it. The file "f" staying "x" shows that the name was not
    // cut at the NUL.
    const std::string name("f\0.txt", 6);
    EXPECT_EQ(Reading(name), (Outcome {3, "Invalid filename"}));
    EXPECT_EQ(Writing(name), (Outcome {3, "Invalid filename"}));
    EXPECT_EQ(folder.Read("f"), "x");
}

TEST(IoErrorFromErrno, NamesTheSystemErrorsByTheirMeaningAndNumbersTheRest)
{
    struct Case {
        int err;
        FileStep step;
        Outcome outcome;
    };
    constexpr auto Open = FileStep::Open;
    constexpr auto Transfer = FileStep::Transfer;
    const Outcome notFound {2, "File not found"};
    const Outcome badName {3, "Invalid filename"};
    const Outcome tooMany {4, "Too many open files"};
    const Outcome full {101, "Disk full"};
    // Some errno values map to named codes. Any other errno keeps its own number with an "I/O
    // error N" message. The step can change the mapping: EINVAL at Open is an invalid filename,
    // but at Transfer it is I/O error 22.
    const Case cases[] = {
        {ENOENT, Open, notFound}, {ENOTDIR, Open, notFound},
        {EACCES, Open, Refused}, {EPERM, Transfer, Refused}, {EROFS, Open, Refused}, {EISDIR, Open, Refused},
        {EMFILE, Open, tooMany}, {ENFILE, Open, tooMany},
        {ENOSPC, Transfer, full}, {EDQUOT, Transfer, full},
        {ENAMETOOLONG, Open, badName}, {EINVAL, Open, badName},
        // The same numbers as the file layer's own codes, meaning something else.
        {EIO, Transfer, {5, "I/O error 5"}}, {EINTR, Transfer, {4, "I/O error 4"}},
        {ESRCH, Open, {3, "I/O error 3"}},
        {EINVAL, Transfer, {22, "I/O error 22"}}, {ETXTBSY, Open, {26, "I/O error 26"}},
        {ELOOP, Open, {40, "I/O error 40"}}, {ENXIO, Open, {6, "I/O error 6"}},
        {EAGAIN, Transfer, {11, "I/O error 11"}},
    };
    for (const auto& c : cases) {
        const IoError error = IoErrorFromErrno(c.err, c.step);
        EXPECT_EQ((Outcome {error.Code(), error.what()}), c.outcome) << c.err;
    }
}

}
