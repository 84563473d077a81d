// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

// Resource names shared by celestrix.rc and the code that loads them.
#define CELESTRIX_ICON 1
#define CELESTRIX_STARFIELD 2
