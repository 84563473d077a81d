// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Desktop.h"

#include <string>

class TForm1;

// What a toolkit layer supplies to start the program; the order of the steps
// is RunProgram's.
class ProgramPlatform {
public:
    virtual ~ProgramPlatform() = default;

    // Makes the hidden application window, titled with the application title,
    // and the desktop the window state talks to; both stay until EndDesktop.
    virtual Desktop& StartDesktop(const std::string& title) = 0;
    virtual void EndDesktop() = 0;

    // Makes the main window of the started window state, shows it centred and
    // runs the event loop until it is closed; returns the program's exit code.
    virtual int ShowAndRun(TForm1& form) = 0;

    // The default error report without an owner, for windows that could not
    // be made at all.
    virtual void ReportUnowned(const std::string& title, const std::string& message) = 0;
};

// The program from start to end: the application window and the desktop, the
// window state and its start-up sequence before any widget exists (a copy that
// is stopped never makes one), then the main window and the event loop. The
// window state reports its handlers' errors itself; what escapes here is
// reported without an owner and ends the program with 1.
int RunProgram(ProgramPlatform& platform, const std::string& title);
