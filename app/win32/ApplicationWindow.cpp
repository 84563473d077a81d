// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/ApplicationWindow.h"

#include "common/AppTitle.h"

#include <stdexcept>
#include <vector>

namespace {
constexpr const char* ClassName = "CelestrixApplication";
// Posted to itself when it takes the focus, to pass it on once the
// activation is over.
constexpr UINT PassActivationOn = WM_APP + 1;

void RegisterApplicationClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = ClassName;
    if (!RegisterClassExA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("cannot register the application window class");
}

std::string ExecutablePath()
{
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}
}

// Zero-sized at the centre of the screen, so that whatever Windows places
// relative to it lands in the middle.
ApplicationWindow::ApplicationWindow(const std::string& title)
{
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterApplicationClass(instance, Procedure);
    handle_ = CreateWindowExA(0, ClassName, title.c_str(),
        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
        nullptr, nullptr, instance, nullptr);
    if (!handle_)
        throw std::runtime_error("cannot create the application window");
    SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void ApplicationWindow::SetMainWindow(HWND mainWindow)
{
    mainWindow_ = mainWindow;
}

// Windows activates the owner of a window that closes, so the hidden
// application window becomes the active window when a message box it owns
// is closed. It hands the activation on to the main window, which gives the
// focus back to its control, unless the main window cannot take it.
void ApplicationWindow::PassActivationToMainWindow() const
{
    if (GetFocus() != handle_ || !IsWindow(mainWindow_) || !IsWindowVisible(mainWindow_)
        || !IsWindowEnabled(mainWindow_) || IsIconic(mainWindow_))
        return;
    SetActiveWindow(mainWindow_);
}

LRESULT CALLBACK ApplicationWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* self = reinterpret_cast<const ApplicationWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self && message == WM_SETFOCUS) {
        PostMessageA(window, PassActivationOn, 0, 0);
    } else if (self && message == PassActivationOn) {
        self->PassActivationToMainWindow();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

ApplicationWindow::~ApplicationWindow()
{
    SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

std::string ApplicationTitleOfThisProgram()
{
    std::string path = ExecutablePath();
    OemToCharA(path.c_str(), path.data());
    return ApplicationTitle(path);
}
