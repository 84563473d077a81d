// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Unit1.h"
#include "app/qt/MainWindow.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The main window on real widgets, started in a temporary folder that holds
// a catalogue, shown and ready for keys and clicks.
class WindowFixture : public ::testing::Test {
protected:
    explicit WindowFixture(const std::string& catalogue = SmallCatalogue)
    {
        folder.Write("m_ngc_ic.txt", catalogue);
        form.Create();
        window = std::make_unique<MainWindow>(form);
        window->ShowCentred();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class W>
    W* Widget(const TControl& control) const
    {
        auto* widget = dynamic_cast<W*>(window->Widget(control));
        EXPECT_NE(widget, nullptr) << control.Name();
        return widget;
    }

    // Calls also after what already shows the control on the screen.
    static void AlsoOnInvalidate(TControl& control, std::function<void()> after)
    {
        control.OnInvalidate = [before = control.OnInvalidate, after] {
            if (before)
                before();
            after();
        };
    }

    TempFolder folder;
    RecordingDesktop desktop;
    TForm1 form{desktop, "celestrix"};
    std::unique_ptr<MainWindow> window;
};
