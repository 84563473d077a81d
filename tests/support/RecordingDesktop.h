// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Desktop.h"
#include "app/InstanceGuard.h"

#include <string>
#include <vector>

// Writes down what the window state asks of the desktop.
class RecordingDesktop : public Desktop {
public:
    struct Box {
        std::string caption;
        std::string text;
        bool operator==(const Box&) const = default;
    };
    std::vector<Box> errorBoxes;
    std::vector<Box> warningBoxes;
    std::vector<std::string> openedShortcuts;
    // The top-level windows the desktop shows the guard against a second copy.
    std::vector<TopLevelWindow> windows;

    void ShowErrorBox(const std::string& caption, const std::string& text) override
    {
        errorBoxes.push_back({caption, text});
    }
    void ShowWarningBox(const std::string& caption, const std::string& text) override
    {
        warningBoxes.push_back({caption, text});
    }
    bool AnotherCopyRunning(const std::string& applicationTitle) override
    {
        return AnyRunningCopy(windows, applicationTitle);
    }
    void OpenShortcut(const std::string& fileName) override { openedShortcuts.push_back(fileName); }
};
