// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/Layout.h"

#include <algorithm>

// Leaves out every control whose TabOrder is NoTabOrder, then sorts the rest by TabOrder; the sort
// is stable, so controls that share a tab order keep the order they have in the span.
std::vector<TControl*> InTabOrder(std::span<TControl* const> controls)
{
    std::vector<TControl*> inTabOrder;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(inTabOrder),
        [](const TControl* control) { return control->TabOrder() != NoTabOrder; });
    std::stable_sort(inTabOrder.begin(), inTabOrder.end(),
        [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return inTabOrder;
}

// The box always starts at the client origin, whatever the leftmost control; an empty span gives 0
// by 0. Image1 at {0, 0, 353, 202} ends at 353 and 202, past Button3's 215 + 106 = 321, so the
// area is 353 by 202.
ControlPlacement ClientArea(std::span<TControl* const> controls)
{
    int right = 0;
    int bottom = 0;
    for (const TControl* control : controls) {
        const ControlPlacement& placement = control->Placement();
        right = std::max(right, placement.Left + placement.Width);
        bottom = std::max(bottom, placement.Top + placement.Height);
    }
    return {0, 0, right, bottom};
}
