// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/Announcer.h"

TellingNotice::TellingNotice(QWidget* window)
    : QWidget(window)
{
    // One pixel in the corner, out of the focus chain and the mouse's way, and hidden until Show.
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TellingNotice::Show(const QString& text)
{
    // Hiding first makes the show below a new becoming-showing event even when the notice is
    // already visible, so its new name is spoken.
    hide();
    text_ = text;
    // Beneath every control, so that nothing of it could ever show.
    lower();
    show();
}

Announcer::Announcer(QWidget* window)
    : QObject(window)
{
    for (TellingNotice*& notice : notices_)
        notice = new TellingNotice(window);
    pause_.setSingleShot(true);
    pause_.setInterval(TellPauseMilliseconds);
    // The waiting text is taken and cleared in one step, so Waiting() is empty once it is told.
    connect(&pause_, &QTimer::timeout, this, [this] { TellNow(std::exchange(waiting_, {})); });
}

void Announcer::Tell(const QString& text, TellWhen when)
{
    if (when == TellWhen::AfterPause) {
        waiting_ = text;
        pause_.start();
        return;
    }
    // A text told at once cancels the pending pause and drops any waiting lookup result.
    pause_.stop();
    waiting_.clear();
    TellNow(text);
}

void Announcer::TellNow(const QString& text)
{
    last_ = notices_[next_];
    // Goes round the four notices in turn: after the fourth, next_ wraps from 3 back to 0.
    next_ = (next_ + 1) % notices_.size();
    last_->Show(text);
}
