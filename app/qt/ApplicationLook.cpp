// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/ApplicationLook.h"

#include "app/qt/ControlStyle.h"
#include "app/qt/ProgramIcon.h"

#include <QApplication>

void UseProgramLookThroughout()
{
    QApplication::setWindowIcon(ProgramIcon());
    UseClassicControlsThroughout();
}
