// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/CentredMessageBox.h"

#include "app/qt/ProgramIcon.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

CentredMessageBox::CentredMessageBox(
    Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent)
{
    // Uses the system's general font instead of the control font the rest of the application is
    // given.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    UseProgramIcon(this);
}

void CentredMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    // Runs after the base class has placed the box, and centres it on the primary screen, not on
    // its parent; with no primary screen, the box stays where Qt put it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
