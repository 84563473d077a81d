// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Controls.h"

#include <QWidget>

#include <map>
#include <utility>
#include <vector>

class QComboBox;
class Announcer;
class TForm1;

// The main window: a widget for every control of the window state, each where
// the control's placement puts it, the star-field picture beneath the others.
class MainWindow : public QWidget {
public:
    explicit MainWindow(TForm1& form);
    ~MainWindow() override;

    // The widget that shows the control.
    QWidget* Widget(const TControl& control) const;

    void ShowCentred();

    // What tells screen readers the lookups' results, the link and the lists' choices.
    Announcer& Telling() const { return *announcer_; }

private:
    class WidgetMaker;

    void CreateWidgets();
    void PlaceWidget(const TControl& control, QWidget* widget, bool leastHeight);
    void SetTabOrder();
    void DescribeForScreenReaders();
    void TellScreenReaders();

    TForm1& form_;
    std::map<const TControl*, QWidget*> widgets_;
    std::vector<std::pair<const TComboBox*, QComboBox*>> lists_;
    Announcer* announcer_ = nullptr;
};
