// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/QtText.h"

#include "common/CodePage.h"

#include <QByteArray>

QString ToQString(const std::string& bytes)
{
    return QString::fromStdString(ActiveCodePage().ToUtf8(bytes));
}

// A lone surrogate, which UTF-8 cannot carry, turns into U+FFFD on the way
// and so into "?".
std::string FromQString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return ActiveCodePage().FromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
