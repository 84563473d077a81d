// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/ProgramIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdint>

namespace {
#include "resources/icon_pixels.inc"
}

QIcon ProgramIcon()
{
    QIcon icon;
    const std::uint32_t* pixels = ProgramIconPixels;
    for (const int size : ProgramIconSizes) {
        // Each pixel is one 32-bit ARGB word, so a row spans size * 4 bytes.
        const QImage image(reinterpret_cast<const uchar*>(pixels), size, size, size * 4, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
        // The images lie one after another in the table, so the next one starts size * size words
        // on; after a 16-pixel image that is 256 words.
        pixels += size * size;
    }
    return icon;
}

void UseProgramIcon(QWidget* window)
{
    if (QGuiApplication::windowIcon().isNull())
        window->setWindowIcon(ProgramIcon());
}
