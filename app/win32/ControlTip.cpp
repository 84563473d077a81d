// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/ControlTip.h"

#include <commctrl.h>

namespace {
// Wide enough for a note and its coordinates on two or three lines.
constexpr int TipWidth = 320;

TTTOOLINFOA ToolOver(HWND widget, const std::string& text)
{
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(widget);
    tool.uId = reinterpret_cast<UINT_PTR>(widget);
    tool.lpszText = const_cast<char*>(text.c_str());
    return tool;
}

HWND MakeTip(HWND widget)
{
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    // Owned by the widget's top-level window, which takes it along when it goes.
    HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetAncestor(widget, GA_ROOT), nullptr,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(widget, GWLP_HINSTANCE)), nullptr);
    if (tip)
        SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, TipWidth);
    return tip;
}
}

void ControlTip::Show(HWND widget, const std::string& hint)
{
    if (hint == shown_)
        return;
    if (!tip_) {
        tip_ = MakeTip(widget);
        if (!tip_)
            return;
        TTTOOLINFOA tool = ToolOver(widget, hint);
        SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        TTTOOLINFOA tool = ToolOver(widget, hint);
        SendMessageA(tip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SendMessageA(tip_, TTM_ACTIVATE, hint.empty() ? FALSE : TRUE, 0);
    shown_ = hint;
}
