// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// The window's background: the star-field picture, decoded by libjpeg when it
// is first painted and drawn at its own size from the top-left corner, as far
// as the widget reaches (only that part is decoded and kept). A
// picture that cannot be read or decoded leaves the window's black showing.
class StarFieldPicture : public QWidget {
public:
    static inline const QString BuiltInPicture = QStringLiteral(":/starfield.jpg");

    explicit StarFieldPicture(QWidget* parent, QString pictureFile = BuiltInPicture);

    // Whether a picture has been decoded; none before the first paint.
    bool HasPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DecodeOnce();

    QString pictureFile_;
    bool decodeTried_ = false;
    QImage picture_;
};
