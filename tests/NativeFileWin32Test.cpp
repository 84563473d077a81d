// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// The Windows file layer: how its files are shared with other programs, and
// the codes its failures carry.
#include "Captions.h"
#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Unit1.h"
#include "common/IoError.h"
#include "common/NativeFile.h"
#include "common/TextFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

namespace {

// A file held open by another program with the access and sharing given.
class HeldFile {
public:
    // Opens with OPEN_ALWAYS, so holding a name that does not exist creates an empty file under
    // it. A failure throws std::runtime_error, not IoError, so CodeOf does not catch it.
    HeldFile(const std::string& name, DWORD access, DWORD share)
        : handle_(CreateFileA(name.c_str(), access, share, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        if (handle_ == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot hold " + name);
    }
    // The handle is closed when the object leaves scope, and that is what ends the hold in the
    // tests' inner blocks.
    ~HeldFile() { CloseHandle(handle_); }
    // Copying is deleted so that no second object closes the same handle.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    HANDLE handle_;
};

// The code of the IoError the action raises; 0 when it raises none.
int CodeOf(const std::function<void()>& action)
{
    // Only IoError is caught. Any other exception, including HeldFile's runtime_error, leaves
    // CodeOf and fails the test.
    try {
        action();
    } catch (const IoError& error) {
        return error.Code();
    }
    return 0;
}

void ReadFirstLine(const std::string& name)
{
    TextFileReader file(name);
    // Close is part of the action, so an IoError raised on closing is counted as well.
    file.ReadLine();
    file.Close();
}

void WriteOneLine(const std::string& name)
{
    TextFileWriter file(name);
    file.WriteLine("data");
    file.Close();
}

TEST(NativeFileWin32, SharesReadingOnlyWithOthers)
{
    TempFolder folder;
    // Each case names who holds the file and the codes the program's reader and writer should
    // raise while it is held. 32 is what ERROR_SHARING_VIOLATION maps to.
    struct Case {
        const char* holder;
        DWORD access;
        DWORD share;
        int readCode;
        int writeCode;
    };
    // Read together, the rows show two things. The program's reader opens only if the holder does
    // not write. Its writer opens only if the holder both lets others write and only reads itself.
    const Case cases[] = {
        {"a reader sharing reading", GENERIC_READ, FILE_SHARE_READ, 0, 32},
        {"a reader sharing everything", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0, 0},
        {"a writer sharing everything", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 32, 32},
        {"a reader sharing nothing", GENERIC_READ, 0, 32, 32},
        {"a writer sharing reading", GENERIC_WRITE, FILE_SHARE_READ, 32, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holder);
        // Rewritten on every pass, because a case whose write succeeds replaces the line.
        folder.Write("data.txt", "line\r\n");
        {
            HeldFile held("data.txt", c.access, c.share);
            EXPECT_EQ(CodeOf([] { ReadFirstLine("data.txt"); }), c.readCode);
            EXPECT_EQ(CodeOf([] { WriteOneLine("data.txt"); }), c.writeCode);
        }
        // After the hold ends, the file holds "data" only where the write went through. Otherwise
        // the old line is still there, so a refused writer did not truncate the file.
        EXPECT_EQ(folder.Read("data.txt"), c.writeCode == 0 ? "data\r\n" : "line\r\n");
    }
}

TEST(NativeFileWin32, WhileTheProgramHoldsAFileOthersMayOnlyRead)
{
    TempFolder folder;
    folder.Write("data.txt", "line\r\n");
    {
        TextFileReader reader("data.txt");
        // The other program's handle opens and closes inside the lambda. A result of 0 means it
        // could open beside the program's reader.
        EXPECT_EQ(CodeOf([] { HeldFile other("data.txt", GENERIC_READ, FILE_SHARE_READ); }), 0);
        // Opening for writing is refused even with full sharing, since the program's reader does
        // not let others write.
        EXPECT_THROW(HeldFile("data.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE), std::runtime_error);
        EXPECT_EQ(CodeOf([] { ReadFirstLine("data.txt"); }), 0);
    }
    {
        TextFileWriter writer("out.txt");
        // While the program writes, another program can still read if it also allows writing, but
        // it cannot write.
        EXPECT_EQ(CodeOf([] { HeldFile other("out.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE); }), 0);
        EXPECT_THROW(HeldFile("out.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE), std::runtime_error);
        writer.WriteLine("x");
        writer.Close();
    }
    // The other handles did not disturb the write: the file ends with exactly the one line and its
    // CRLF.
    EXPECT_EQ(folder.Read("out.txt"), "x\r\n");
}

TEST(NativeFileWin32, ASharingViolationReadsAsANumberedError)
{
    // A code without a name of its own reads as its number.
    EXPECT_STREQ(IoError(NativeFile::IoCodeFromWindowsError(ERROR_SHARING_VIOLATION)).what(), "I/O error 32");
}

TEST(NativeFileWin32, WindowsErrorsKeepTheirCodesButDiskFull)
{
    // Every Windows code in the table keeps its value except the two disk-full codes, which both
    // become 101.
    const std::pair<unsigned long, int> cases[] = {
        {ERROR_FILE_NOT_FOUND, 2}, {ERROR_PATH_NOT_FOUND, 3}, {ERROR_TOO_MANY_OPEN_FILES, 4},
        {ERROR_ACCESS_DENIED, 5}, {ERROR_SHARING_VIOLATION, 32}, {ERROR_LOCK_VIOLATION, 33},
        {ERROR_HANDLE_DISK_FULL, 101}, {ERROR_DISK_FULL, 101}, {ERROR_INVALID_NAME, 123},
        {ERROR_FILENAME_EXCED_RANGE, 206},
    };
    for (const auto& [error, code] : cases)
        EXPECT_EQ(NativeFile::IoCodeFromWindowsError(error), code) << error;
}

TEST(NativeFileWin32, ACatalogueLockedByAnotherProgramIsReportedAtStart)
{
    TempFolder folder;
    folder.Write("m_ngc_ic.txt", SmallCatalogue);
    // Share mode 0 holds the catalogue exclusively, so the program's reader gets the sharing
    // violation at start.
    HeldFile locked("m_ngc_ic.txt", GENERIC_READ | GENERIC_WRITE, 0);
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    // The message carries a trailing full stop. Nothing is loaded: there are no catalogue lines
    // and Edit3 stays empty.
    EXPECT_EQ(desktop.errorBoxes, (std::vector<RecordingDesktop::Box>{{"celestrix", "I/O error 32."}}));
    EXPECT_EQ(form.Catalogue.LineCount, 0);
    EXPECT_EQ(form.Edit3.Text(), "");
}

// Held by another program, language.txt is still there: the start reports
// that it cannot be read, as for any file that fails, and goes no further.
TEST(NativeFileWin32, ALanguageFileLockedByAnotherProgramIsReportedAtStart)
{
    TempFolder folder;
    folder.Write("m_ngc_ic.txt", SmallCatalogue);
    folder.Write("language.txt", "Go\r\n");
    HeldFile locked("language.txt", GENERIC_READ | GENERIC_WRITE, 0);
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    EXPECT_EQ(desktop.errorBoxes, (std::vector<RecordingDesktop::Box>{{"celestrix", "I/O error 32."}}));
    // The built-in captions stay in place, and the catalogue is not read after the failure.
    EXPECT_EQ(form.Button1.Caption(), BuiltInCaptions[0]);
    EXPECT_EQ(form.Catalogue.LineCount, 0);
}

TEST(NativeFileWin32, ALinkFileLockedByAnotherProgramIsReportedAndKeptIntact)
{
    TempFolder folder;
    folder.Write("m_ngc_ic.txt", SmallCatalogue);
    folder.Write("link.url", "kept");
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    {
        // The holder shares only reading, so the program cannot open link.url for writing while
        // Button1 is clicked.
        HeldFile locked("link.url", GENERIC_READ, FILE_SHARE_READ);
        form.Button1.Click();
    }
    EXPECT_EQ(desktop.errorBoxes, (std::vector<RecordingDesktop::Box>{{"celestrix", "I/O error 32."}}));
    // The link is still shown in Edit1, though its file could not be written.
    EXPECT_EQ(form.Edit1.Text(), M1Url);
    EXPECT_EQ(folder.Read("link.url"), "kept");
    // Once the hold is gone, a second click writes the shortcut over the old content.
    form.Button1.Click();
    EXPECT_EQ(folder.Read("link.url"), ShortcutWith(M1Url));
}

}
