// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Desktop.h"

#include <windows.h>

// Answers the window state's requests with the Windows API: message boxes
// owned by the application window, the walk over the top-level windows for
// another running copy, and the shell for the Internet shortcut.
class Win32Desktop : public Desktop {
public:
    // Without an application window (it could not be made) the message boxes
    // have no owner.
    explicit Win32Desktop(HWND applicationWindow);

    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    void ShowWarningBox(const std::string& caption, const std::string& text) override;
    bool AnotherCopyRunning(const std::string& applicationTitle) override;
    void OpenShortcut(const std::string& fileName) override;
    // The main window, once it exists: the owner of the shell's windows.
    void SetMainWindow(HWND mainWindow);

private:
    UINT ForegroundUntilMainWindow() const;

    HWND applicationWindow_;
    HWND mainWindow_ = nullptr;
};
