// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <QMessageBox>

// A message box that opens centred on the screen. Its owner, the hidden
// application window, is never shown, so Qt would place it over that
// window's default geometry instead.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
};
