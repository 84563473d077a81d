// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/win32/AccessibleNames.h"
#include "app/win32/ControlWidgets.h"
#include "app/win32/DisplayScale.h"
#include "app/win32/FocusMemory.h"
#include "app/win32/StarFieldPicture.h"

#include <windows.h>

#include <map>
#include <memory>
#include <optional>

class TForm1;

// The main window: a fixed-size window owned by the application window, its
// client area covered by the star field with a widget for every other control
// of the window state on top, each where the control's placement puts it,
// scaled with the density of the window's monitor. It gives the focus back
// to the control that last had it whenever it comes back.
class MainWindow {
public:
    MainWindow(TForm1& form, HWND applicationWindow);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return handle_; }
    // The native control showing the control; null for the picture, which
    // the window paints itself.
    HWND Widget(const TControl& control) const;

    // Centres the window on the screen, shows it and gives the first control
    // in the Tab order the focus.
    void ShowCentred();

private:
    class WidgetMaker;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Notify(WPARAM wParam, LPARAM lParam);
    void FitToClientArea(const POINT* at);
    void Rescale(UINT dpi, const RECT& suggested);
    void CreateWidgets();
    void SetTabOrder();
    void NameWidgets();
    void Paint();
    bool SetHandCursor(HWND over, LPARAM lParam);
    void LimitSize(MINMAXINFO& limits) const;
    void Refresh();

    TForm1& form_;
    HWND handle_ = nullptr;
    DisplayScale scale_;
    HFONT font_ = nullptr;
    SIZE windowSize_{};
    std::optional<StarFieldPicture> starField_;
    std::map<const TControl*, std::unique_ptr<ControlWidget>> widgets_;
    std::map<int, ControlWidget*> byId_;
    AccessibleNames names_;
    FocusMemory focus_{nullptr};
    std::optional<InvalidateBinding> refreshOnChange_;
};
