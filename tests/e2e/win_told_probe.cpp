// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// Listens, as a screen reader does, for what celestrix.exe tells through its
// live region, for the end-to-end tests under Wine.
//   win_told_probe TITLE SECONDS
// Finds the visible top-level window titled TITLE, prints "listening", then
// for SECONDS prints, one a line, the text of each window that raises
// EVENT_OBJECT_LIVEREGIONCHANGED in that window's process, in the ANSI code
// page's bytes.
#include "probe_windows.h"

#include <cstdio>
#include <cstdlib>

namespace {
void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (event != EVENT_OBJECT_LIVEREGIONCHANGED || object != OBJID_CLIENT || child != CHILDID_SELF)
        return;
    std::printf("%s\n", TextOf(window).c_str());
    std::fflush(stdout);
}
}

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const HWND window = VisibleTopLevel(argv[1]);
    if (!window)
        return 1;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED,
        nullptr, Heard, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        return 1;
    std::printf("listening\n");
    std::fflush(stdout);
    const DWORD end = GetTickCount() + static_cast<DWORD>(std::atoi(argv[2])) * 1000;
    while (GetTickCount() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}
