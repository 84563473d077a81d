// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <QFont>

class QStyle;
class QWidget;

// The font of every control: "MS Sans Serif" at 11 pixels (8 points at 96
// pixels per inch) where it is installed, else DejaVu Sans Condensed, whose
// 13-pixel line and 5-pixel average width are the closest to it.
QFont ControlFont();

// The one style object of the whole program: the application's style with
// the lists' and the check box's classic behaviour. It lives as long as the
// application object.
QStyle* ClassicControlStyleObject();

// Makes the classic style and the control font the application's, before any
// widget exists: every widget is then made with them and never restyled, and
// no font but the control font is ever laid out for the window. Message
// boxes keep the toolkit's own font (see CentredMessageBox).
void UseClassicControlsThroughout();

// Gives a control the classic style and the control font where the
// application's are others (a widget made without the call above); where
// they are already the application's, it does nothing, so a list's popup is
// not made before its first opening.
void UseClassicStyle(QWidget* control);
void UseControlFont(QWidget* control);
