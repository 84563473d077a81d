// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>

#include "app/Controls.h"
#include "app/qt/ControlStyle.h"

// Right to left where the locale reads that way; the buttons and the check
// box take it for their captions' reading order, never for their alignment.
Qt::LayoutDirection CaptionReadingDirection();

// Each widget shows one control of the window state and forwards the user's
// actions to it; what the state changes comes back through Refresh(), until
// the widget goes.

class EditBox : public QLineEdit {
public:
    EditBox(TEdit& edit, QWidget* parent);
    void Refresh();

private:
    TEdit& edit_;
    InvalidateBinding refreshOnChange_;
};

// A drop-down list that reports its popup's opening and closing, the closing
// after the chosen item is committed.
class DropDownList : public QComboBox {
public:
    DropDownList(TComboBox& list, QWidget* parent);
    void Refresh();
    // Opens the list below the box, widened where an item needs more room.
    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowChoiceToScreenReaders();

    TComboBox& list_;
    InvalidateBinding refreshOnChange_;
};

// Its box stays on the left whatever the reading order of its caption.
class CheckBox : public QCheckBox {
public:
    CheckBox(TCheckBox& check, QWidget* parent);
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QStyleOptionButton LeftToRightOption() const;

    TCheckBox& check_;
    InvalidateBinding refreshOnChange_;
};

class PushButton : public QPushButton {
public:
    PushButton(TButton& button, QWidget* parent);
    void Refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TButton& button_;
    InvalidateBinding refreshOnChange_;
};

// A white label with a raised two-pixel bevel and its caption centred; "&"
// underlines the next character and "&&" shows one "&", as on a button.
class LabelPanel : public QLabel {
public:
    LabelPanel(TPanel& panel, QWidget* parent);
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPanel& panel_;
    InvalidateBinding refreshOnChange_;
};
