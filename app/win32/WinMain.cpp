// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/Unit1.h"
#include "app/win32/ApplicationWindow.h"
#include "app/win32/MainWindow.h"
#include "app/win32/MessageLoop.h"
#include "app/win32/Win32Desktop.h"

#include <objbase.h>
#include <windows.h>

#include <exception>

namespace {
// COM on the user-interface thread, for the shell and for the controls' names
// for assistive technology.
class ComApartment {
public:
    ComApartment()
        : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
    {
    }
    ~ComApartment()
    {
        if (entered_)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool entered_;
};

// The application window with the application title, the window state and
// its start-up sequence before any widget exists (a copy that is stopped
// never makes one), then the main window and its message loop until it is
// closed.
int RunProgram(const std::string& title)
{
    const ComApartment com;
    ApplicationWindow applicationWindow(title);
    Win32Desktop desktop(applicationWindow.Handle());
    TForm1 Form1(desktop, title);
    Form1.Create();
    if (Form1.Terminated())
        return 0;
    MainWindow window(Form1, applicationWindow.Handle());
    desktop.SetMainWindow(window.Handle());
    applicationWindow.SetMainWindow(window.Handle());
    window.ShowCentred();
    return RunMessageLoop(window.Handle());
}
}

// The window state reports its handlers' errors itself; what is left is the
// windows failing to be made at all, reported the same way without an owner.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const std::string title = ApplicationTitleOfThisProgram();
    try {
        return RunProgram(title);
    } catch (const std::exception& error) {
        Win32Desktop(nullptr).ReportError(title, error.what());
        return 1;
    }
}
