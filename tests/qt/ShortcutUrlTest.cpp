// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "TempFolder.h"
#include "app/qt/ShortcutUrl.h"

#include <gtest/gtest.h>

namespace {

TEST(PercentEncodeHighBytes, EncodesOnlyBytesFrom80Up)
{
    EXPECT_EQ(PercentEncodeHighBytes("a\xB0 \"'$(x);\x7F\x80\xFF"), "a%B0 \"'$(x);\x7F%80%FF");
}

}
