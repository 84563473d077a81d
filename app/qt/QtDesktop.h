// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Desktop.h"

#include <memory>

class InstanceLock;
class QWidget;

// Answers the window state's requests with Qt: message boxes owned by the
// hidden application window, the other running copies, and the browser for
// the Internet shortcut.
class QtDesktop : public Desktop {
public:
    explicit QtDesktop(QWidget* applicationWindow);
    ~QtDesktop() override;

    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    void ShowWarningBox(const std::string& caption, const std::string& text) override;
    bool AnotherCopyRunning(const std::string& applicationTitle) override;
    void OpenShortcut(const std::string& fileName) override;

private:
    bool AnotherCopyHoldsTheLock(const std::string& applicationTitle);

    QWidget* applicationWindow_;
    std::unique_ptr<InstanceLock> instanceLock_;
};
