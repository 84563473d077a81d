// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/ProgramStart.h"
#include "app/Unit1.h"
#include "app/win32/ApplicationWindow.h"
#include "app/win32/MainWindow.h"
#include "app/win32/MessageLoop.h"
#include "app/win32/Win32Desktop.h"

#include <objbase.h>
#include <windows.h>

#include <optional>

namespace {
// COM on the user-interface thread, for the shell and for the controls' names
// for assistive technology.
class ComApartment {
public:
    // entered_ records whether CoInitializeEx succeeded (S_FALSE included), so only a successful
    // call is balanced by CoUninitialize.
    ComApartment()
        : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
    {
    }
    ~ComApartment()
    {
        if (entered_)
            CoUninitialize();
    }
    // Copying is deleted so that CoUninitialize cannot run twice for one initialisation.
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool entered_;
};

// The program's windows made with Win32, the message loop its own.
class Win32Platform : public ProgramPlatform {
public:
    Desktop& StartDesktop(const std::string& title) override
    {
        // The application window is made first because the desktop takes its handle.
        applicationWindow_.emplace(title);
        return desktop_.emplace(applicationWindow_->Handle());
    }

    void EndDesktop() override
    {
        // The desktop is released before the application window whose handle it holds, the reverse
        // of creation.
        desktop_.reset();
        applicationWindow_.reset();
    }

    int ShowAndRun(TForm1& form) override
    {
        // This relies on StartDesktop having been called, since both optionals are dereferenced.
        // Giving the main window to the desktop stops its boxes forcing the foreground.
        MainWindow window(form, applicationWindow_->Handle());
        desktop_->SetMainWindow(window.Handle());
        applicationWindow_->SetMainWindow(window.Handle());
        window.ShowCentred();
        return RunMessageLoop(window.Handle());
    }

    void ReportUnowned(const std::string& title, const std::string& message) override
    {
        // A temporary desktop with no application window, so the error box has no owner.
        Win32Desktop(nullptr).ReportError(title, message);
    }

private:
    std::optional<ApplicationWindow> applicationWindow_;
    std::optional<Win32Desktop> desktop_;
};
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // com is declared first, so it is destroyed last, after the platform's windows.
    const ComApartment com;
    Win32Platform platform;
    return RunProgram(platform, ApplicationTitleOfThisProgram());
}
