// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// What the probes of celestrix.exe share: finding its window, and reading a
// window's text from another process in the ANSI code page's bytes.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

inline HWND VisibleTopLevel(const char* title)
{
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        char text[1024] = {};
        GetWindowTextA(window, text, sizeof text);
        if (IsWindowVisible(window) && std::strcmp(text, title) == 0)
            return window;
    }
    return nullptr;
}

// WM_GETTEXT, which every window answers from its own process; empty when it
// does not answer in time.
inline std::string TextOf(HWND window)
{
    char buffer[4096] = {};
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer),
            SMTO_ABORTIFHUNG, 5000, &copied))
        return {};
    return std::string(buffer, copied);
}
