// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/TypedLimit.h"

#include "app/qt/QtText.h"

TypedLimit::TypedLimit(const TEdit& edit, QObject* parent)
    : QValidator(parent)
    , edit_(edit)
{
}

QValidator::State TypedLimit::validate(QString& input, int&) const
{
    // The whole proposed text, in the program's code page, is judged by the control; anything
    // refused is Invalid, never Intermediate.
    return edit_.AcceptsTyped(FromQString(input)) ? Acceptable : Invalid;
}
