// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <QString>

#include <string>

// The program's 8-bit text, in its code page (ActiveCodePage), as Qt's
// Unicode text, and back; a character the code page cannot hold becomes "?".
QString ToQString(const std::string& bytes);
std::string FromQString(const QString& text);
