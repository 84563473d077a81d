#pragma once

#include <windows.h>

// Return and keypad Enter on a push button of the window press it, as Space
// does (the button answers Space itself). A key held down presses once. No
// button is the window's default: Return elsewhere presses nothing.
// True when the message was such a key and has been answered.
bool PressFocusedButton(HWND window, const MSG& message);
