// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Telling.h"

#include <windows.h>

#include <string>

class TForm1;

// Tells screen readers (Narrator, NVDA) what the window state tells: a static
// control marked as a polite live region, which draws nothing and takes no
// room, whose text is each told text; every change is raised with
// EVENT_OBJECT_LIVEREGIONCHANGED. A lookup's result waits for the pause
// with a timer of the control's own.
class LiveRegion {
public:
    // Made in the main window, beneath its controls; the form tells through it
    // until the control goes with its window.
    static void TellThrough(TForm1& form, HWND mainWindow);

    LiveRegion(TForm1& form, HWND control);
    ~LiveRegion();
    LiveRegion(const LiveRegion&) = delete;
    LiveRegion& operator=(const LiveRegion&) = delete;

    void Tell(const std::string& text, TellWhen when);

private:
    static LRESULT CALLBACK Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    void TellNow(const std::string& text);
    void MarkAsLiveRegion();

    TForm1& form_;
    HWND control_;
    std::string waiting_;
    WNDPROC staticProcedure_ = nullptr;
};
