// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/ProgramStart.h"
#include "app/Unit1.h"
#include "app/qt/ApplicationLook.h"
#include "app/qt/ApplicationWindow.h"
#include "app/qt/MainWindow.h"
#include "app/qt/QtDesktop.h"

#include <QApplication>

#include <optional>

namespace {
// The program's windows made with Qt, the event loop Qt's.
class QtPlatform : public ProgramPlatform {
public:
    Desktop& StartDesktop(const std::string& title) override
    {
        applicationWindow_.emplace(title);
        return desktop_.emplace(&*applicationWindow_);
    }

    void EndDesktop() override
    {
        desktop_.reset();
        applicationWindow_.reset();
    }

    int ShowAndRun(TForm1& form) override
    {
        MainWindow window(form);
        window.ShowCentred();
        return QApplication::exec();
    }

    void ReportUnowned(const std::string& title, const std::string& message) override
    {
        QtDesktop(nullptr).ReportError(title, message);
    }

private:
    std::optional<ApplicationWindow> applicationWindow_;
    std::optional<QtDesktop> desktop_;
};
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Wayland docks and X11 task bars find the icon and name by the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(CELESTRIX_APP_ID));
    UseProgramLookThroughout();
    QtPlatform platform;
    return RunProgram(platform, ApplicationTitleOfThisProgram());
}
