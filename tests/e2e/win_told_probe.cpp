// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// Listens, as a screen reader does, for what celestrix.exe tells through its
// live region, for the end-to-end tests under Wine.
//   win_told_probe TITLE SECONDS
// Finds the visible top-level window titled TITLE, prints "listening", then
// for SECONDS prints, one a line, the text of each window that raises
// EVENT_OBJECT_LIVEREGIONCHANGED in that window's process, in the ANSI code
// page's bytes.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
HWND VisibleTopLevel(const char* title)
{
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        char text[1024] = {};
        GetWindowTextA(window, text, sizeof text);
        if (IsWindowVisible(window) && std::strcmp(text, title) == 0)
            return window;
    }
    return nullptr;
}

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (event != EVENT_OBJECT_LIVEREGIONCHANGED || object != OBJID_CLIENT || child != CHILDID_SELF)
        return;
    char text[4096] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
        &copied);
    std::printf("%s\n", text);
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
