// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/ProgramStart.h"

#include "app/Unit1.h"

#include <exception>

namespace {
int StartAndRun(ProgramPlatform& platform, const std::string& title)
{
    Desktop& desktop = platform.StartDesktop(title);
    // Ends the desktop on every way out (the early return, a normal return, an exception), and
    // only after Form1, declared later, is destroyed.
    struct ClosedAtEnd {
        ProgramPlatform& platform;
        ~ClosedAtEnd() { platform.EndDesktop(); }
    } closed{platform};
    TForm1 Form1(desktop, title);
    Form1.Create();
    // A stopped second copy ends with 0 here and never makes a main window.
    if (Form1.Terminated())
        return 0;
    return platform.ShowAndRun(Form1);
}
}

int RunProgram(ProgramPlatform& platform, const std::string& title)
{
    try {
        return StartAndRun(platform, title);
    } catch (const std::exception& error) {
        platform.ReportUnowned(title, error.what());
        return 1;
    }
}
