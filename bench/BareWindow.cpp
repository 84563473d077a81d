// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// The fair least a Qt Widgets program of the program's size costs to start: a
// 353 x 202 window showing one line of the window's captions in the same
// font, the font laid out before the window maps. The start-up figures set
// the program beside it.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel w("Generate link  Open link  Version  Field of view  Catalog  Alpha (H,M,S):");
    QFont f;
    f.setFamilies({"MS Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans"});
    f.setPixelSize(11);
    w.setFont(f);
    (void)QFontMetrics(f).horizontalAdvance(w.text());
    w.setWindowTitle("bare window");
    w.setFixedSize(353, 202);
    w.show();
    return app.exec();
}
