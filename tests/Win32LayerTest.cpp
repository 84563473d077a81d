// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// The Win32 layer with real windows: the guard against a second copy among
// the windows of this process and of another, and the main window scaled for
// another density when Windows moves it to another monitor.
#include "RecordingDesktop.h"
#include "app/Unit1.h"
#include "app/win32/ControlFont.h"
#include "app/win32/MainWindow.h"
#include "app/win32/Win32Desktop.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

namespace {

// One title serves the application window, the guard's query and the other program's matching
// window.
constexpr const char* Title = "Win32layertest";

// An unowned or owned popup STATIC window, destroyed with the object; copying is deleted so each
// handle is destroyed once.
class TopLevel {
public:
    TopLevel(const char* title, HWND owner)
        : handle_(CreateWindowExA(0, "STATIC", title, WS_POPUP, 0, 0, 10, 10, owner, nullptr, nullptr, nullptr))
    {
    }
    ~TopLevel() { DestroyWindow(handle_); }
    TopLevel(const TopLevel&) = delete;
    TopLevel& operator=(const TopLevel&) = delete;
    HWND Handle() const { return handle_; }

private:
    HWND handle_;
};

// Another program showing an unowned window with the title: the probe of the
// end-to-end tests, ended when the test is over.
class OtherProgramsWindow {
public:
    explicit OtherProgramsWindow(const std::string& title)
    {
        // CELESTRIX_WIN_PROBE is a string literal joined at compile time; the probe's hold command
        // shows an unowned window with this title until it is ended.
        std::string command = "\"" CELESTRIX_WIN_PROBE "\" hold \"" + title + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        // CreateProcessA may write into the command line, so it gets the string's writable buffer;
        // on failure process_ stays zeroed, which makes Shown false and the destructor do nothing.
        if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                &process_)) {
            ADD_FAILURE() << "cannot start " << command << ": error " << GetLastError();
            return;
        }
        // Polls up to 300 times 100 ms, about 30 seconds, for the window to appear.
        for (int tries = 0; tries < 300 && !Shown(title); ++tries)
            Sleep(100);
    }
    // Whether the program shows its window titled so.
    bool Shown(const std::string& title) const
    {
        // Walks every top-level window with the title and counts only those of the started
        // process, so the test's own windows with the same title never match.
        for (HWND window = FindWindowExA(nullptr, nullptr, nullptr, title.c_str()); window;
             window = FindWindowExA(nullptr, window, nullptr, title.c_str())) {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process_.hProcess && process == process_.dwProcessId)
                return true;
        }
        return false;
    }
    ~OtherProgramsWindow()
    {
        if (!process_.hProcess)
            return;
        // Waits up to 10 seconds so the window is gone before the next case looks for it.
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, 10000);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    OtherProgramsWindow(const OtherProgramsWindow&) = delete;
    OtherProgramsWindow& operator=(const OtherProgramsWindow&) = delete;

private:
    PROCESS_INFORMATION process_{};
};

TEST(Win32Guard, TakesNoWindowOfItsOwnProcessForAnotherCopyButAnotherProgramsWindowWithTheTitle)
{
    const TopLevel applicationWindow(Title, nullptr);
    Win32Desktop desktop(applicationWindow.Handle());
    struct Case {
        const char* name;
        bool ownUnowned;
        bool otherProgram;
        const char* otherTitle;
        bool stopped;
    };
    // Windows of the test's own process never count as another copy, whatever their title; only
    // another process's window with exactly the title stops the start.
    for (const Case& c : {Case{"only its own application window", false, false, "", false},
             Case{"another window of its own with the title", true, false, "", false},
             Case{"another program's window with the title", false, true, Title, true},
             Case{"another program's window with another title", false, true, "Win32layertest 2", false}}) {
        SCOPED_TRACE(c.name);
        // With an empty title this window matches nothing; with the title it is a second unowned
        // top-level window of this process.
        const TopLevel own(c.ownUnowned ? Title : "", nullptr);
        std::optional<OtherProgramsWindow> other;
        if (c.otherProgram) {
            other.emplace(c.otherTitle);
            // Without the other window the case would pass or fail for the wrong reason, so it
            // stops here.
            ASSERT_TRUE(other->Shown(c.otherTitle)) << "the other program's window";
        }
        EXPECT_EQ(desktop.AnotherCopyRunning(Title), c.stopped);
    }
}

TEST(Win32ControlFont, IsEightPointsAtTheDensityInTheDefaultCharacterSet)
{
    struct Case {
        UINT dpi;
        LONG height;
    };
    // The heights are -11 at 96 dpi scaled by dpi/96 and rounded: 120 gives -13.75, so -14; 144
    // gives -16.5, so -17. A negative height asks for character height.
    for (const Case& c : {Case{96, -11}, Case{120, -14}, Case{144, -17}, Case{192, -22}}) {
        SCOPED_TRACE(c.dpi);
        const HFONT font = MakeControlFont(DisplayScale(c.dpi));
        LOGFONTA described{};
        ASSERT_TRUE(GetObjectA(font, sizeof described, &described));
        EXPECT_EQ(described.lfHeight, c.height);
        EXPECT_EQ(described.lfCharSet, DEFAULT_CHARSET);
        DeleteObject(font);
    }
}

POINT ClientCorner(HWND window, HWND child)
{
    RECT area;
    GetWindowRect(child, &area);
    // A null source means screen coordinates; the rectangle is read as its two corner points.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
    return {area.left, area.top};
}

// Windows sends WM_DPICHANGED when the window moves to a monitor of another
// density, with the new density and a suggested place.
TEST(Win32MainWindow, ScalesItsClientAreaAndControlsWhenTheDensityChanges)
{
    RecordingDesktop desktop;
    TForm1 form(desktop, Title);
    MainWindow window(form, nullptr);
    struct Case {
        UINT dpi;
        SIZE client;
    };
    // 353 by 202 at 96 dpi times 1.5 gives 529.5, rounded to 530, by 303; going back to 96 last
    // checks that the size returns to its start.
    for (const Case& c : {Case{144, {530, 303}}, Case{192, {706, 404}}, Case{96, {353, 202}}}) {
        SCOPED_TRACE(c.dpi);
        // The suggested rectangle has the client size while the frame is expected at its corner,
        // so the window keeps the corner and grows its frame to give the client that size.
        RECT suggested{40, 30, 40 + c.client.cx, 30 + c.client.cy};
        SendMessageA(window.Handle(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
        RECT client;
        GetClientRect(window.Handle(), &client);
        EXPECT_EQ(client.right, c.client.cx);
        EXPECT_EQ(client.bottom, c.client.cy);
        RECT frame;
        GetWindowRect(window.Handle(), &frame);
        EXPECT_EQ(frame.left, 40);
        EXPECT_EQ(frame.top, 30);
        const DisplayScale scale(c.dpi);
        for (TControl* control : form.Controls()) {
            const HWND widget = window.Widget(*control);
            if (!widget)
                continue;
            SCOPED_TRACE(control->Name());
            // Only the left, top and width of each widget are compared with its scaled placement.
            const RECT expected = scale.Area(control->Placement());
            const POINT corner = ClientCorner(window.Handle(), widget);
            EXPECT_EQ(corner.x, expected.left);
            EXPECT_EQ(corner.y, expected.top);
            RECT area;
            GetWindowRect(widget, &area);
            EXPECT_EQ(area.right - area.left, expected.right - expected.left);
        }
    }
}

}  // namespace
