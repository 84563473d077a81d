// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// Reads the window tree of the programs running in the same Wine prefix, for
// the end-to-end tests of celestrix.exe. Texts are printed as the ANSI code
// page's bytes, one a line.
//   win_probe windows               every top-level window: visible, owned, title
//   win_probe texts TITLE           the texts of the child windows of the
//                                   visible top-level window titled TITLE
//   win_probe text-at TITLE X Y     the text of its child at client point X, Y
//   win_probe dropped TITLE X Y     1 when its drop-down list at client point
//                                   X, Y shows its list, else 0
//   win_probe focus TITLE           the client position (left top) of its
//                                   child that has the keyboard focus
//   win_probe names TITLE           for each visible child, in Z order: its
//                                   client position, the name Active
//                                   Accessibility gives it and the text of a
//                                   hidden static label directly before it
//   win_probe list-open TITLE       1 when a drop-down list of it is open, else 0
//   win_probe send TITLE minimize|restore|disable|enable
//                                   minimises, restores, disables or enables
//                                   the window and returns once it is done
//   win_probe layout TITLE          its client area's screen position and
//                                   size, then for each visible child: left,
//                                   top, width and height; then its density
//                                   awareness: 0 unaware, 1 system, 2 per
//                                   monitor
//   win_probe hold TITLE            shows an unowned window titled TITLE, as
//                                   another program would, until it is closed
//   win_probe active TITLE          the title of the active window of its
//                                   thread, and of the foreground window
#include <windows.h>

// The interface ids of oleacc.h, defined in this file.
#include <initguid.h>

#include <oleacc.h>

#include "probe_windows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
BOOL CALLBACK PrintChild(HWND child, LPARAM)
{
    std::printf("%s\n", TextOf(child).c_str());
    return TRUE;
}

HWND ChildAt(HWND window, const char* x, const char* y)
{
    const POINT point{std::atoi(x), std::atoi(y)};
    const HWND child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
    return child == window ? nullptr : child;
}

POINT ClientPosition(HWND window, HWND child)
{
    RECT area;
    GetWindowRect(child, &area);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
    return {area.left, area.top};
}

std::string AccessibleName(HWND child)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(child, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&accessible))))
        return "(no object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string text = "(none)";
    if (accessible->get_accName(self, &name) == S_OK && name) {
        char bytes[1024] = {};
        WideCharToMultiByte(CP_ACP, 0, name, -1, bytes, sizeof bytes, nullptr, nullptr);
        text = bytes;
    }
    SysFreeString(name);
    accessible->Release();
    return text;
}

std::string HiddenLabelBefore(HWND child)
{
    const HWND before = GetWindow(child, GW_HWNDPREV);
    char className[32] = {};
    if (!before || IsWindowVisible(before) || !GetClassNameA(before, className, sizeof className)
        || lstrcmpiA(className, "Static") != 0)
        return "(none)";
    return TextOf(before);
}

int PrintNames(HWND window)
{
    CoInitialize(nullptr);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        const POINT at = ClientPosition(window, child);
        std::printf("%ld %ld\t%s\t%s\n", at.x, at.y, AccessibleName(child).c_str(), HiddenLabelBefore(child).c_str());
    }
    CoUninitialize();
    return 0;
}

bool AnyListOpen(HWND window)
{
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[32] = {};
        DWORD_PTR dropped = 0;
        if (GetClassNameA(child, className, sizeof className) && lstrcmpiA(className, "ComboBox") == 0
            && SendMessageTimeoutA(child, CB_GETDROPPEDSTATE, 0, 0, SMTO_ABORTIFHUNG, 5000, &dropped) && dropped)
            return true;
    }
    return false;
}

// Minimising and restoring go as the window's minimise button and its
// task-bar button send them; each message is answered before this returns.
int Send(HWND window, const std::string& what)
{
    const auto send = [&](UINT message, WPARAM wParam) {
        DWORD_PTR result = 0;
        return SendMessageTimeoutA(window, message, wParam, 0, SMTO_ABORTIFHUNG, 10000, &result) ? 0 : 1;
    };
    if (what == "minimize")
        return send(WM_SYSCOMMAND, SC_MINIMIZE);
    if (what == "restore")
        return send(WM_SYSCOMMAND, SC_RESTORE);
    if (what == "disable" || what == "enable") {
        EnableWindow(window, what == "enable");
        return send(WM_NULL, 0);
    }
    return 2;
}

// The awareness is the one the window's process runs with, from its manifest.
int PrintLayout(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        RECT area;
        GetWindowRect(child, &area);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
        std::printf("%ld %ld %ld %ld\n", area.left, area.top, area.right - area.left, area.bottom - area.top);
    }
    std::printf("awareness %d\n", static_cast<int>(GetAwarenessFromDpiAwarenessContext(
        GetWindowDpiAwarenessContext(window))));
    return 0;
}

std::string TitleOf(HWND window)
{
    char text[1024] = {};
    if (window)
        GetWindowTextA(window, text, sizeof text);
    return window ? text : "(none)";
}

int PrintActive(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return 1;
    std::printf("%s\n%s\n", TitleOf(info.hwndActive).c_str(), TitleOf(GetForegroundWindow()).c_str());
    return 0;
}

LRESULT CALLBACK HeldWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

int Hold(const char* title)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = HeldWindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ProbeHeldWindow";
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowExA(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
        0, 0, 200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window)
        return 1;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    return 0;
}

int ListWindows()
{
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        char text[1024] = {};
        GetWindowTextA(window, text, sizeof text);
        std::printf("%d\t%d\t%s\n", IsWindowVisible(window) ? 1 : 0, GetWindow(window, GW_OWNER) ? 1 : 0, text);
    }
    return 0;
}
}

int main(int argc, char* argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "windows")
        return ListWindows();
    if (argc < 3)
        return 2;
    if (command == "hold")
        return Hold(argv[2]);
    const HWND window = VisibleTopLevel(argv[2]);
    if (!window)
        return 1;
    if (command == "texts") {
        EnumChildWindows(window, PrintChild, 0);
        return 0;
    }
    if (command == "text-at" && argc == 5) {
        const HWND child = ChildAt(window, argv[3], argv[4]);
        if (!child)
            return 1;
        std::printf("%s\n", TextOf(child).c_str());
        return 0;
    }
    if (command == "dropped" && argc == 5) {
        const HWND child = ChildAt(window, argv[3], argv[4]);
        DWORD_PTR dropped = 0;
        if (!child || !SendMessageTimeoutA(child, CB_GETDROPPEDSTATE, 0, 0, SMTO_ABORTIFHUNG, 5000, &dropped))
            return 1;
        std::printf("%d\n", dropped ? 1 : 0);
        return 0;
    }
    if (command == "list-open") {
        std::printf("%d\n", AnyListOpen(window) ? 1 : 0);
        return 0;
    }
    if (command == "names")
        return PrintNames(window);
    if (command == "layout")
        return PrintLayout(window);
    if (command == "active")
        return PrintActive(window);
    if (command == "send" && argc == 4)
        return Send(window, argv[3]);
    if (command == "focus") {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || !info.hwndFocus)
            return 1;
        RECT area;
        GetWindowRect(info.hwndFocus, &area);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
        std::printf("%ld %ld\n", area.left, area.top);
        return 0;
    }
    return 2;
}
