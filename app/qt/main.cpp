// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/Unit1.h"
#include "app/qt/ApplicationLook.h"
#include "app/qt/ApplicationWindow.h"
#include "app/qt/MainWindow.h"
#include "app/qt/QtDesktop.h"

#include <QApplication>

#include <exception>

namespace {
// The application window with the application title, the window state and
// its start-up sequence before any widget exists (a copy that is stopped
// never makes one), then the main window and the event loop until it is
// closed.
int RunProgram(const std::string& title)
{
    ApplicationWindow applicationWindow(title);
    QtDesktop desktop(&applicationWindow);
    TForm1 Form1(desktop, title);
    Form1.Create();
    if (Form1.Terminated())
        return 0;
    MainWindow window(Form1);
    window.ShowCentred();
    return QApplication::exec();
}
}

// The window state reports its handlers' errors itself; what is left is the
// windows failing to be made at all, reported the same way without an owner.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Wayland docks and X11 task bars find the icon and name by the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(CELESTRIX_APP_ID));
    UseProgramLookThroughout();
    const std::string title = ApplicationTitleOfThisProgram();
    try {
        return RunProgram(title);
    } catch (const std::exception& error) {
        QtDesktop(nullptr).ReportError(title, error.what());
        return 1;
    }
}
