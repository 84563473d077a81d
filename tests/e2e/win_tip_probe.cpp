// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// Reads the tooltip a window shows, for the end-to-end tests under Wine.
//   win_tip_probe TITLE
// Prints the text of the visible tooltip owned by the visible top-level window
// titled TITLE, in the ANSI code page's bytes; exits with 1 when none shows.
#include "probe_windows.h"

#include <commctrl.h>

#include <cstdio>

namespace {
HWND VisibleTipOwnedBy(HWND owner)
{
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        char className[64] = {};
        GetClassNameA(window, className, sizeof className);
        if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == owner
            && lstrcmpiA(className, TOOLTIPS_CLASSA) == 0)
            return window;
    }
    return nullptr;
}
}

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const HWND window = VisibleTopLevel(argv[1]);
    const HWND tip = window ? VisibleTipOwnedBy(window) : nullptr;
    if (!tip)
        return 1;
    // A tooltip answers WM_GETTEXT with the text it shows.
    std::printf("%s\n", TextOf(tip).c_str());
    return 0;
}
