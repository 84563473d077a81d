// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <windows.h>

#include <string>

// The program's hidden, unowned top-level window. It bears the application
// title, by which a second copy recognises this one, and owns the main
// window and every message box. Activated, it passes the activation on to
// the main window.
class ApplicationWindow {
public:
    explicit ApplicationWindow(const std::string& title);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND Handle() const { return handle_; }
    // The main window, once it exists.
    void SetMainWindow(HWND mainWindow);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void PassActivationToMainWindow() const;

    HWND handle_;
    HWND mainWindow_ = nullptr;
};

// The application title of this program, from its executable's file name as
// Windows gives it, converted from the OEM to the ANSI code page.
std::string ApplicationTitleOfThisProgram();
