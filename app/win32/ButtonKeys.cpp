/*
 * Turns Return on a push button inside the window into a click message to that button; other keys,
 * controls and windows are left to the caller.
 */
#include "app/win32/ButtonKeys.h"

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
}

bool PressFocusedButton(HWND window, const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN)
        return false;
    if (!IsChild(window, message.hwnd) || !IsPushButton(message.hwnd))
        return false;
    // Bit 30 marks auto-repeat, so a held key clicks once yet is still answered.
    if (!(message.lParam & KeyWasDown))
        SendMessageA(message.hwnd, BM_CLICK, 0, 0);
    return true;
}
