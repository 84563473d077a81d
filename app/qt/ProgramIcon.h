// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <QIcon>

class QWidget;

// The program's icon at 16, 32, 48 and 64 pixels, from pixels compiled into
// the program: no image file is read and no image plugin is loaded for it.
QIcon ProgramIcon();

// Gives a window the program's icon, unless it already has it from the
// application, whose icon every window without one of its own shows.
void UseProgramIcon(QWidget* window);
