// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Controls.h"

#include <span>
#include <vector>

// What both toolkit layers need to lay the window's controls out beyond each
// control's own place and looks.

// An open drop-down list shows at most this many items and scrolls the rest.
inline constexpr int ListVisibleItems = 8;

// The controls that take part in the Tab walk, in its order.
std::vector<TControl*> InTabOrder(std::span<TControl* const> controls);

// The client area the controls fill: the bounding box of their placements.
ControlPlacement ClientArea(std::span<TControl* const> controls);
