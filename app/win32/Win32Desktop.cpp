// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/Win32Desktop.h"

#include "app/InstanceGuard.h"

#include <shellapi.h>

#include <vector>

namespace {
// The file's full path from the current folder. The shell would resolve a bare
// name against a folder of its own choosing (Wine's against C:\windows).
std::string FullPath(const std::string& fileName)
{
    std::vector<char> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetFullPathNameA(fileName.c_str(), static_cast<DWORD>(path.size()), path.data(), nullptr);
        if (length == 0)
            return fileName;
        if (length < path.size())
            return std::string(path.data(), length);
        path.resize(length);
    }
}
}

Win32Desktop::Win32Desktop(HWND applicationWindow)
    : applicationWindow_(applicationWindow)
{
}

// A box shown before the main window exists is brought to the foreground:
// the program has no window on the task bar yet, and a box left behind
// another program's window (the first copy's, for the warning) would go
// unseen.
UINT Win32Desktop::ForegroundUntilMainWindow() const
{
    return mainWindow_ ? 0 : MB_SETFOREGROUND;
}

void Win32Desktop::ShowErrorBox(const std::string& caption, const std::string& text)
{
    MessageBoxA(applicationWindow_, text.c_str(), caption.c_str(), MB_ICONERROR | MB_OK | ForegroundUntilMainWindow());
}

// A message box with only an OK button closes with Enter and with Esc.
void Win32Desktop::ShowWarningBox(const std::string& caption, const std::string& text)
{
    MessageBoxA(applicationWindow_, text.c_str(), caption.c_str(),
        MB_ICONWARNING | MB_OK | ForegroundUntilMainWindow());
}

namespace {
bool OfThisProcess(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

// The top-level windows, in Z order, from the first of the level of the
// application window. Every window of this process belongs to this copy,
// whatever made it.
std::vector<TopLevelWindow> TopLevelWindows(HWND applicationWindow)
{
    std::vector<TopLevelWindow> windows;
    for (HWND window = GetWindow(applicationWindow, GW_HWNDFIRST); window; window = GetWindow(window, GW_HWNDNEXT)) {
        TopLevelWindow seen;
        seen.BelongsToThisCopy = window == applicationWindow || OfThisProcess(window);
        seen.HasOwner = GetWindow(window, GW_OWNER) != nullptr;
        if (!seen.BelongsToThisCopy && !seen.HasOwner) {
            char title[TitleBufferSize] = {};
            GetWindowTextA(window, title, static_cast<int>(sizeof title));
            seen.Title = title;
        }
        windows.push_back(std::move(seen));
    }
    return windows;
}
}

bool Win32Desktop::AnotherCopyRunning(const std::string& applicationTitle)
{
    return applicationWindow_ && AnyRunningCopy(TopLevelWindows(applicationWindow_), applicationTitle);
}

void Win32Desktop::SetMainWindow(HWND mainWindow)
{
    mainWindow_ = mainWindow;
}

// The main window owns what the shell shows.
void Win32Desktop::OpenShortcut(const std::string& fileName)
{
    ShellExecuteA(mainWindow_, nullptr, FullPath(fileName).c_str(), nullptr, nullptr, SW_RESTORE);
}
