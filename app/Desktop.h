// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "common/ErrorReport.h"

#include <string>

// The desktop the window state talks to: message boxes, other running copies
// of the program, and the browser. Each toolkit layer answers in its own way,
// and the state's tests answer with a recorder.
class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal message box owned by the application window, centred on the
    // screen: the caption, the text, a stop icon and one OK button.
    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;

    // The same, with an exclamation icon; its one OK button is both the
    // default and the cancel button.
    virtual void ShowWarningBox(const std::string& caption, const std::string& text) = 0;

    // Whether another copy of the program, known by its application title,
    // is running (the rule is in app/InstanceGuard).
    virtual bool AnotherCopyRunning(const std::string& applicationTitle) = 0;

    // Hands the Internet-shortcut file to the desktop to open with its default
    // action. The result is not examined.
    virtual void OpenShortcut(const std::string& fileName) = 0;

    // The default error report, the one way an error reaches the user: the
    // error's message with its full stop, under the application title.
    void ReportError(const std::string& applicationTitle, const std::string& message)
    {
        ShowErrorBox(applicationTitle, ErrorReportText(message));
    }
};
