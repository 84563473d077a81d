// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <QMessageBox>

// A message box that opens centred on the screen, with the program's icon in
// its title bar and the toolkit's own font (the application font is the
// controls'). Its owner, the hidden application window, is never shown, so Qt
// would place it over that window's default geometry instead.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons = NoButton,
        QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
