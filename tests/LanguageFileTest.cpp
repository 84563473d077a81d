// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "Captions.h"
#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Unit1.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32
// The cases are written for a Western locale's code page, Windows-1252,
// whatever locale the tests run in; the code page is chosen at first use.
[[maybe_unused]] const bool WesternLocale = setenv("LC_ALL", "C.UTF-8", 1) == 0;
#endif

// The bytes of language.txt and the seven captions they should give, in the order CaptionsOf
// returns them.
struct FileCase {
    const char* name;
    std::string bytes;
    Captions captions;
};

// Cases for line handling: only the first seven lines count, missing lines give empty captions,
// blanks and control bytes around text are dropped while quotes stay, and LF endings work as well
// as CRLF.
std::vector<FileCase> FileCases()
{
    return {
        {"seven lines", "Erzeugen\r\nOeffnen\r\nVersion\r\nFeld\r\nKatalog\r\nAlpha:\r\nDelta:\r\n",
            {"Erzeugen", "Oeffnen", "Version", "Feld", "Katalog", "Alpha:", "Delta:"}},
        {"lines after the seventh ignored", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n",
            {"1", "2", "3", "4", "5", "6", "7"}},
        {"three lines empty the other four", "Go\r\nOpen\r\nSurvey\r\n", {"Go", "Open", "Survey", "", "", "", ""}},
        {"blanks and controls around text trimmed", " \t Go \t\r\n\r\n   \r\n\x01x y\x1F\r\n\"q\"\r\n6\r\n7",
            {"Go", "", "", "x y", "\"q\"", "6", "7"}},
        {"LF line ends, no final line end", "a\nb\nc\nd\ne\nf\ng", {"a", "b", "c", "d", "e", "f", "g"}},
        {"Windows-1252 bytes kept as they are", "Caf\xE9\r\n\xA0Nbsp\xA0\r\n\x80 5\r\n\xB0\r\n",
            {"Caf\xE9", "\xA0Nbsp\xA0", "\x80 5", "\xB0", "", "", ""}},
        {"empty file", "", {"", "", "", "", "", "", ""}},
    };
}

// Linux editors save UTF-8, and so does Notepad; Windows-1252 is what the
// window holds. The whole file decides how it is read.
std::vector<FileCase> EncodingCases()
{
    // The same captions written as UTF-8. germanCaptions holds each of them with its multi-byte
    // sequences in their one-byte Windows-1252 form, which is what the conversion must produce.
    const std::string german = "Link erzeugen\r\nLink \xC3\xB6" "ffnen\r\nVersion\r\nBildfeld\r\nKatalog\r\n"
                               "Alpha (h,m,s):\r\nDelta (+ oder -, \xC2\xB0, ', \"):\r\n";
    const Captions germanCaptions = {"Link erzeugen", "Link \xF6" "ffnen", "Version", "Bildfeld", "Katalog",
        "Alpha (h,m,s):", "Delta (+ oder -, \xB0, ', \"):"};
    return {
        {"UTF-8 with \"\xC3\xB6\" and \"\xC2\xB0\"", german, germanCaptions},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + german, germanCaptions},
        {"a byte-order mark before plain ASCII", "\xEF\xBB\xBFGo\r\nOpen\r\n", {"Go", "Open", "", "", "", "", ""}},
        {"characters Windows-1252 lacks become question marks",
            "\xCE\xB1 \xE2\x82\xAC\r\n\xF0\x9F\x94\xAD\r\n\xE2\x80\x9Cq\xE2\x80\x9D\r\n",
            {"? \x80", "?", "\x93q\x94", "", "", "", ""}},
        {"a no-break space stays, as in a Windows-1252 file", "\xC2\xA0\xC3\xA9\xC2\xA0\r\n",
            {"\xA0\xE9\xA0", "", "", "", "", "", ""}},
        {"Windows-1252 with \"\xC3\xB6\"", "Link \xF6" "ffnen\r\n\xB0\r\n", {"Link \xF6" "ffnen", "\xB0", "", "", "", "", ""}},
        {"plain ASCII", "Go\r\nOpen\r\n", {"Go", "Open", "", "", "", "", ""}},
        {"bytes that are not UTF-8 keep the file Windows-1252", "\xC3\xB6\r\n\xC3(\r\n",
            {"\xC3\xB6", "\xC3(", "", "", "", "", ""}},
        {"overlong forms and surrogates are not UTF-8", "\xC3\xB6\xC0\xAF\r\n\xED\xA0\x80\r\n",
            {"\xC3\xB6\xC0\xAF", "\xED\xA0\x80", "", "", "", "", ""}},
        {"a line past the seventh that is not UTF-8 decides", german + "\xF6\r\n",
            {"Link erzeugen", "Link \xC3\xB6" "ffnen", "Version", "Bildfeld", "Katalog", "Alpha (h,m,s):",
                "Delta (+ oder -, \xC2\xB0, ', \"):"}},
        {"a byte-order mark makes the file UTF-8, broken bytes become question marks",
            "\xEF\xBB\xBF\xC3\xB6\xFF\r\n\xE2\x82\r\n", {"\xF6?", "?", "", "", "", "", ""}},
    };
}

TEST(LanguageFile, WithoutAFileOfThatNameTheBuiltInCaptionsStay)
{
    // prepare puts something other than a readable file under the name language.txt, or nothing at
    // all.
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"no file", [] {}},
        {"a folder of that name", [] { std::filesystem::create_directory("language.txt"); }},
#ifndef _WIN32
        {"a link to nothing", [] { std::filesystem::create_symlink("missing.txt", "language.txt"); }},
        // Neither waits for another program nor reads on.
        {"a pipe", [] { mkfifo("language.txt", 0666); }},
        {"a link to a device", [] { std::filesystem::create_symlink("/dev/zero", "language.txt"); }},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The catalogue is written for every case. A LineCount of 7 afterwards shows that startup
        // went on to load it.
        folder.Write("m_ngc_ic.txt", SmallCatalogue);
        // Run after the catalogue is written, so the only thing that differs between cases is what
        // stands under language.txt.
        c.prepare();
        RecordingDesktop desktop;
        TForm1 form(desktop, "celestrix");
        form.Create();
        // Whatever stands under the name, the built-in captions stay, no error box appears and the
        // catalogue loads. For the pipe and /dev/zero, this also means the read neither blocks nor
        // runs on without end.
        EXPECT_EQ(CaptionsOf(form), BuiltInCaptions);
        EXPECT_TRUE(desktop.errorBoxes.empty());
        EXPECT_EQ(form.Catalogue.LineCount, 7);
    }
}

// A UTF-8 file is converted and any other read as Windows-1252, the code page
// of a Western locale (and of Wine's, under which the Windows build's tests run).
TEST(LanguageFile, RelabelsTheControlsLineByLineThenTheCatalogueLoads)
{
    // The line-handling and encoding cases share one loop, since each only changes the bytes of
    // language.txt.
    std::vector<FileCase> cases = FileCases();
    const std::vector<FileCase> encodings = EncodingCases();
    cases.insert(cases.end(), encodings.begin(), encodings.end());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("m_ngc_ic.txt", SmallCatalogue);
        folder.Write("language.txt", c.bytes);
        RecordingDesktop desktop;
        TForm1 form(desktop, "celestrix");
        form.Create();
        EXPECT_EQ(CaptionsOf(form), c.captions);
        // The form's title and CheckBox1 are outside the seven captions the file sets, so they
        // must keep their own text.
        EXPECT_EQ(form.Caption(), "Celestrix v.3");
        EXPECT_EQ(form.CheckBox1.Caption(), "CheckBox1");
        EXPECT_TRUE(desktop.errorBoxes.empty());
        EXPECT_EQ(form.Catalogue.LineCount, 7);
        // Edit3 holding "05" shows that startup ran to its end. The unreadable-file test below
        // expects it empty.
        EXPECT_EQ(form.Edit3.Text(), "05");
    }
}

#ifndef _WIN32
// Runs body in a child process as a user without privileges (nobody, when
// this process runs as root, for whom permissions alone stop nothing) and
// returns the text it gives back.
std::string InChildWithoutPrivileges(const std::function<std::string()>& body)
{
    // The pipe carries the child's result string back to the parent.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "cannot make a pipe";
    const pid_t child = fork();
    // Child side: it closes the read end, drops privileges if it can, and runs body.
    if (child == 0) {
        close(pipeEnds[0]);
        std::string result;
        // One constant serves as both the group and the user id the child switches to.
        constexpr uid_t Nobody = 65534;
        // Privileges are dropped only when running as root; otherwise body runs as the current
        // user. The order matters: groups, then gid, then uid, because once setuid succeeds the
        // process may no longer change its groups or gid.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            result = "cannot drop privileges";
        else
            result = body();
        // The byte count is ignored; a short or failed write shows up as a different string in the
        // parent's comparison.
        [[maybe_unused]] auto written = write(pipeEnds[1], result.data(), result.size());
        // _exit ends the forked copy without running atexit handlers or static destructors, so the
        // copied test state is not torn down twice.
        _exit(0);
    }
    // The parent closes its copy of the write end. Otherwise read would never see end-of-file
    // after the child exits.
    close(pipeEnds[1]);
    std::string result;
    char buffer[256];
    // Reads until end-of-file or an error, appending each chunk.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    // Reaps the child so no zombie is left; its exit status is not used.
    waitpid(child, nullptr, 0);
    return result;
}

// Builds a description as a string so the same result can come back through the pipe from the
// child. It gives one line per error box, then whether the captions changed, the catalogue's line
// count and Edit3's text.
std::string StartAndDescribe()
{
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    std::string seen;
    for (const auto& box : desktop.errorBoxes)
        seen += "box: " + box.caption + " / " + box.text + "\n";
    seen += CaptionsOf(form) == BuiltInCaptions ? "built-in captions\n" : "captions changed\n";
    seen += "catalogue lines: " + std::to_string(form.Catalogue.LineCount) + "\n";
    seen += "Edit3: " + form.Edit3.Text() + "\n";
    return seen;
}

TEST(LanguageFile, AFileThatCannotBeReadIsReportedAndTheCatalogueIsNotLoaded)
{
    using std::filesystem::perms;
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool withoutPrivileges;
        const char* report;
    };
    const Case cases[] = {
        // Opens for anyone, but its first read fails with EIO, for root too.
        {"a file whose reading fails", [] { std::filesystem::create_symlink("/proc/self/mem", "language.txt"); },
            false, "I/O error 5."},
        {"a file that cannot be opened",
            [] {
                std::ofstream("language.txt") << "Go\r\n";
                // With no permissions even the owner cannot open the file. Root is not stopped by
                // permissions, so this case runs in the child without privileges.
                std::filesystem::permissions("language.txt", perms::none);
            },
            true, "File access denied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The folder is opened to group and others so that the unprivileged child can enter it and
        // open the catalogue.
        std::filesystem::permissions(folder.Path(), perms::owner_all | perms::group_read | perms::group_exec
                | perms::others_read | perms::others_exec);
        folder.Write("m_ngc_ic.txt", SmallCatalogue);
        // The catalogue is readable by everyone, so language.txt is the only file that fails for
        // the child.
        std::filesystem::permissions("m_ngc_ic.txt", perms::owner_read | perms::owner_write | perms::group_read
                | perms::others_read);
        c.prepare();
        const std::string seen = c.withoutPrivileges ? InChildWithoutPrivileges(StartAndDescribe) : StartAndDescribe();
        // If privileges could not be dropped, the child's result would describe nothing useful, so
        // the case is skipped.
        if (seen == "cannot drop privileges")
            GTEST_SKIP() << seen;
        // One error box titled celestrix carries the report. The captions stay built in, and zero
        // catalogue lines and an empty Edit3 show that the catalogue load did not happen.
        EXPECT_EQ(seen,
            "box: celestrix / " + std::string(c.report) + "\n"
            "built-in captions\n"
            "catalogue lines: 0\n"
            "Edit3: \n");
    }
}
#endif

}
