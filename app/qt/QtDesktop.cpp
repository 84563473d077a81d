// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/QtDesktop.h"

#include "app/InstanceGuard.h"
#include "app/qt/CentredMessageBox.h"
#include "app/qt/InstanceLock.h"
#include "app/qt/QtText.h"
#include "app/qt/ShortcutUrl.h"
#include "link/LinkFile.h"
#include "app/qt/X11WindowWalk.h"
#include "common/IoError.h"

#include <QGuiApplication>
#include <QProcess>

QtDesktop::QtDesktop(QWidget* applicationWindow)
    : applicationWindow_(applicationWindow)
{
}

QtDesktop::~QtDesktop() = default;

void QtDesktop::ShowErrorBox(const std::string& caption, const std::string& text)
{
    CentredMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok, applicationWindow_);
    box.exec();
}

void QtDesktop::ShowWarningBox(const std::string& caption, const std::string& text)
{
    CentredMessageBox box(QMessageBox::Warning, ToQString(caption), ToQString(text), QMessageBox::Ok, applicationWindow_);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

// Every copy holds the lock named after its application title, whatever
// its platform, so that a copy on X11 and one on Wayland in the same session
// know each other. On X11 a running copy also shows itself by its
// application window, as on Windows.
bool QtDesktop::AnotherCopyRunning(const std::string& applicationTitle)
{
    if (!applicationWindow_)
        return false;
    const bool locked = AnotherCopyHoldsTheLock(applicationTitle);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return locked || AnyRunningCopy(WalkX11TopLevelWindows(applicationWindow_->winId()), applicationTitle);
    return locked;
}

// This copy takes the lock at its first question and keeps it while it runs.
bool QtDesktop::AnotherCopyHoldsTheLock(const std::string& applicationTitle)
{
    if (!instanceLock_)
        instanceLock_ = std::make_unique<InstanceLock>(applicationTitle);
    return instanceLock_->HeldByAnother() && RecognisableTitle(applicationTitle);
}

// Linux has no shell that opens Internet-shortcut files: the URL is read back
// from the file as it stands on disk and handed to the desktop's opener as one
// argument, never through a command line. A file that cannot be read, or that
// holds no URL, opens nothing, as a shell that cannot open it would.
void QtDesktop::OpenShortcut(const std::string& fileName)
{
    std::optional<std::string> url;
    try {
        url = ReadLinkFile(fileName);
    } catch (const IoError&) {
        return;
    }
    if (!url || url->empty())
        return;
    QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromLatin1(PercentEncodeHighBytes(*url))});
}
