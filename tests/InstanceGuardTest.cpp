// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/InstanceGuard.h"
#include "app/Unit1.h"

#include <gtest/gtest.h>

namespace {

// Tests the single-instance guard. IsRunningCopy decides whether a top-level window belongs to
// another running copy, and MadeByThisProcess whether a window's maker is this process. Create
// must stop with a warning, before it reads any file, when such a copy exists. The helpers build
// TopLevelWindow values whose first two flags mark a window as this copy's own and as owned; the
// third field holds the title. StartCases fills RecordingDesktop's window list for the start test.
TopLevelWindow Unowned(std::string title)
{
    return {false, false, std::move(title)};
}

TopLevelWindow ThisCopys(std::string title)
{
    return {true, false, std::move(title)};
}

TopLevelWindow Owned(std::string title)
{
    return {false, true, std::move(title)};
}

TEST(InstanceGuard, OnlyAnUnownedWindowOfAnotherProgramTitledExactlySoMatches)
{
    // Titles of 127 and 128 characters sit on either side of the length limit the cases below
    // probe.
    const std::string long127 = "C" + std::string(126, 'x');
    const std::string long128 = "C" + std::string(127, 'x');
    struct Case {
        const char* name;
        TopLevelWindow window;
        std::string applicationTitle;
        bool matches;
    };
    // Titles compare as exact bytes: case, length, trailing blanks and encoding all count.
    const Case cases[] = {
        {"another copy's application window", Unowned("celestrix"), "celestrix", true},
        {"this copy's own window", ThisCopys("celestrix"), "celestrix", false},
        {"an owned window", Owned("celestrix"), "celestrix", false},
        {"other case", Unowned("Celestrix"), "celestrix", false},
        {"longer title", Unowned("celestrix2"), "celestrix", false},
        {"shorter title", Unowned("celestri"), "celestrix", false},
        {"blank after the title", Unowned("celestrix "), "celestrix", false},
        {"a main window's caption", Unowned("Celestrix v.3"), "Celestrix", false},
        {"Windows-1252 bytes alike", Unowned("Caf\xE9"), "Caf\xE9", true},
        {"the same letters in UTF-8", Unowned("Caf\xC3\xA9"), "Caf\xE9", false},
        {"127 characters", Unowned(long127), long127, true},
        {"a window title cut after 127 characters", Unowned(long127 + "yz"), long127, true},
        {"128 characters never match", Unowned(long128), long128, false},
        {"the title ends at a zero byte", Unowned(std::string("celestrix\0rest", 14)), "celestrix", true},
        {"an empty title never matches", Unowned(""), "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsRunningCopy(c.window, c.applicationTitle), c.matches);
    }
}

// A toolkit may make windows of this process through a connection of its
// own; they tell their process and host, and are this copy's only where both
// are this copy's.
TEST(InstanceGuard, AWindowIsThisProcesssWhereItsProcessIdAndHostAreThisCopys)
{
    constexpr std::uint32_t ThisProcess = 4242;
    struct Case {
        const char* name;
        WindowMaker maker;
        bool ofThisProcess;
    };
    // Both the process id and the host must agree; an empty host counts as this host, but a
    // missing id never matches.
    const Case cases[] = {
        {"this process on this host", {ThisProcess, "vm"}, true},
        {"this process, no host named", {ThisProcess, ""}, true},
        {"the same id on another host", {ThisProcess, "other"}, false},
        {"a host whose name begins with this one's", {ThisProcess, "vm2"}, false},
        {"another process on this host", {ThisProcess + 1, "vm"}, false},
        {"another process, no host named", {ThisProcess - 1, ""}, false},
        {"no process id, this host", {std::nullopt, "vm"}, false},
        {"nothing told", {std::nullopt, ""}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MadeByThisProcess(c.maker, ThisProcess, "vm"), c.ofThisProcess);
    }
}

struct StartCase {
    const char* name;
    std::vector<TopLevelWindow> windows;
    bool stopped;
};

std::vector<StartCase> StartCases()
{
    return {
        {"no windows", {}, false},
        {"only this copy's windows and owned ones",
            {{true, false, "celestrix"}, {false, true, "celestrix"}, Unowned("Celestrix v.3")}, false},
        {"another copy below other windows",
            {{false, true, "celestrix"}, Unowned("xterm"), {true, false, "celestrix"}, Unowned("celestrix")}, true},
        {"any unowned window with the title", {Unowned("celestrix")}, true},
    };
}

// The guard comes first: when it stops the start, neither the language file
// nor the catalogue is read, and the window is never to be shown.
TEST(TForm1, AnotherCopyRunningStopsTheStartWithAWarning)
{
    for (const auto& c : StartCases()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("m_ngc_ic.txt", SmallCatalogue);
        // The "Go" caption shows whether the language file was read, which happens only when the
        // start is not stopped.
        folder.Write("language.txt", "Go\r\n");
        RecordingDesktop desktop;
        desktop.windows = c.windows;
        TForm1 form(desktop, "celestrix");
        form.Create();
        // A stopped start shows a warning, not an error box.
        EXPECT_TRUE(desktop.errorBoxes.empty());
        EXPECT_EQ(form.Terminated(), c.stopped);
        if (c.stopped) {
            EXPECT_EQ(desktop.warningBoxes,
                (std::vector<RecordingDesktop::Box>{{"Warning", "Celestrix is already running!"}}));
            EXPECT_EQ(form.Button1.Caption(), "Generate link");
            // When stopped, the catalogue is not loaded, so no lookup fills Edit3.
            EXPECT_EQ(form.Catalogue.LineCount, 0);
            EXPECT_EQ(form.Edit3.Text(), "");
        } else {
            EXPECT_TRUE(desktop.warningBoxes.empty());
            EXPECT_EQ(form.Button1.Caption(), "Go");
            EXPECT_EQ(form.Catalogue.LineCount, 7);
            EXPECT_EQ(form.Edit3.Text(), "05");
        }
    }
}

}
