// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/ApplicationWindow.h"

#include "app/qt/QtText.h"
#include "app/qt/X11WindowWalk.h"
#include "common/AppTitle.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

ApplicationWindow::ApplicationWindow(const std::string& title)
{
    setWindowTitle(ToQString(title));
    winId(); // makes the native window now, without showing it
    // Only under the xcb platform; elsewhere the Qt window title alone carries the name.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        SetX11WindowName(winId(), title);
}

namespace {
std::string ExecutablePath()
{
    // /proc/self/exe links to the running executable's real path; when it is no link, as off
    // Linux, the path is empty and Qt's application path is used instead.
    const QString path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return FromQString(path.isEmpty() ? QCoreApplication::applicationFilePath() : path);
}
}

std::string ApplicationTitleOfThisProgram()
{
    return ApplicationTitle(ExecutablePath());
}
