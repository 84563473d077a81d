// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/StarFieldPicture.h"

#include "app/JpegDecoder.h"

#include <QFile>
#include <QPainter>

#include <utility>

StarFieldPicture::StarFieldPicture(QWidget* parent, QString pictureFile)
    : QWidget(parent)
    , pictureFile_(std::move(pictureFile))
{
    setFocusPolicy(Qt::NoFocus);
}

void StarFieldPicture::paintEvent(QPaintEvent*)
{
    DecodeOnce();
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

// Only the part the widget shows is decoded, straight into the image kept.
// The built-in picture is read where it lies, without a copy.
void StarFieldPicture::DecodeOnce()
{
    if (decodeTried_)
        return;
    decodeTried_ = true;
    QFile file(pictureFile_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray copy;
    const uchar* bytes = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    std::size_t size = static_cast<std::size_t>(file.size());
    if (!bytes) {
        copy = file.readAll();
        bytes = reinterpret_cast<const uchar*>(copy.constData());
        size = static_cast<std::size_t>(copy.size());
    }
    QImage decoded;
    // In the screen's own layout, drawing it is a plain copy.
    const bool done = DecodeJpegInto(bytes, size, width(), height(), PixelLayout::Xrgb32, [&decoded](int width, int height) {
        decoded = QImage(width, height, QImage::Format_RGB32);
        return decoded.isNull() ? RgbRows{}
                                : RgbRows{decoded.bits(), static_cast<std::size_t>(decoded.bytesPerLine())};
    });
    if (done)
        picture_ = std::move(decoded);
}
