// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <QString>


// What a screen reader (AT-SPI on Linux) says for the window's controls.
// The buttons and the panels are read by their captions and the lists by the
// panels that label them, so a language file relabels both; the edit boxes
// and the check box, whose captions say nothing, by their roles: the main
// window (app/qt/MainWindow.cpp) names them from their rows. The star field
// behind the controls is not read at all. What the window tells beyond
// its controls is read as a notification (app/qt/Announcer.h).

// Leaves the window's background picture out of what screen readers walk,
// and shows them each told text as a notification. Installed once, before the
// first window is made.
void InstallScreenReaderInterfaces();
