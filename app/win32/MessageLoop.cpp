// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/MessageLoop.h"

namespace {
constexpr LPARAM KeyWasDown = LPARAM{1} << 30;

bool IsPushButton(HWND control)
{
    char className[16] = {};
    GetClassNameA(control, className, sizeof className);
    if (lstrcmpiA(className, "Button") != 0)
        return false;
    const LONG_PTR type = GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// Whether the focus came with Tab or with a click, without leaning on the
// dialog manager's default-button bookkeeping. True when the message was such
// a key and has been answered.
bool PressFocusedButton(HWND window, const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN)
        return false;
    if (!IsChild(window, message.hwnd) || !IsPushButton(message.hwnd))
        return false;
    if (!(message.lParam & KeyWasDown))
        SendMessageA(message.hwnd, BM_CLICK, 0, 0);
    return true;
}
}

int RunMessageLoop(HWND mainWindow)
{
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsWindow(mainWindow)
            && (PressFocusedButton(mainWindow, message) || IsDialogMessageA(mainWindow, &message)))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
