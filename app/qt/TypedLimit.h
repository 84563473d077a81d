// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Controls.h"

#include <QValidator>

// Holds typing and pasting to the control's typed-character limit. Text the
// program sets is never validated, so it is never cut.
class TypedLimit : public QValidator {
public:
    TypedLimit(const TEdit& edit, QObject* parent);
    State validate(QString& input, int&) const override;

private:
    const TEdit& edit_;
};
