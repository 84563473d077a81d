// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Telling.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>

// One told text as screen readers on Linux find it: an object of the
// notification role, named by the text, which they speak when it becomes
// showing. It takes no room, draws nothing and takes neither the focus nor
// the mouse, so sighted users never see it.
class TellingNotice : public QWidget {
public:
    explicit TellingNotice(QWidget* window);
    const QString& Text() const { return text_; }
    // Hides the notice, renames it and shows it again.
    void Show(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString text_;
};

// Tells a screen reader short texts it would not hear otherwise, each
// through the next of a few notices in turn: Orca takes a second showing of
// one object, arriving before it spoke the first, for a duplicate, and
// drops the first.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* window);

    // Tells the text at once, or after the pause with no newer text.
    void Tell(const QString& text, TellWhen when);
    // The text waiting for the pause; empty when none waits.
    const QString& Waiting() const { return waiting_; }
    // The notice that showed the last text; nullptr before the first.
    const TellingNotice* LastNotice() const { return last_; }
    const std::array<TellingNotice*, 4>& Notices() const { return notices_; }

private:
    void TellNow(const QString& text);

    QTimer pause_;
    QString waiting_;
    std::array<TellingNotice*, 4> notices_{};
    std::size_t next_ = 0;
    TellingNotice* last_ = nullptr;
};
