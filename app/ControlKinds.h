// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Controls.h"

#include <algorithm>
#include <span>
#include <type_traits>
#include <vector>

namespace detail {
template <typename Kind>
class KindFinder : public ControlVisitor {
public:
    Kind* Found = nullptr;
    void Visit(TEdit& edit) override { Take(edit); }
    void Visit(TComboBox& list) override { Take(list); }
    void Visit(TCheckBox& checkBox) override { Take(checkBox); }
    void Visit(TButton& button) override { Take(button); }
    void Visit(TPanel& panel) override { Take(panel); }
    void Visit(TImage& image) override { Take(image); }

private:
    template <typename Seen>
    void Take(Seen& seen)
    {
        if constexpr (std::is_base_of_v<Kind, Seen>)
            Found = &seen;
    }
};
}

// The control as the kind asked for (TEdit, TCaptionedControl, ...), found
// through the visitor; nullptr when it is of another kind.
template <typename Kind>
Kind* As(TControl& control)
{
    detail::KindFinder<Kind> finder;
    control.Accept(finder);
    return finder.Found;
}

template <typename Kind>
const Kind* As(const TControl& control)
{
    return As<Kind>(const_cast<TControl&>(control));
}

// The controls of the kind whose rows give them a position in the group,
// in the group's order.
template <typename Kind>
std::vector<Kind*> InGroup(std::span<TControl* const> controls, int ControlRow::*position)
{
    std::vector<TControl*> members;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(members),
        [position](const TControl* control) { return control->Row().*position != NotInGroup; });
    std::stable_sort(members.begin(), members.end(),
        [position](const TControl* a, const TControl* b) { return a->Row().*position < b->Row().*position; });
    std::vector<Kind*> group;
    for (TControl* member : members) {
        if (Kind* ofKind = As<Kind>(*member))
            group.push_back(ofKind);
    }
    return group;
}

// Whether screen readers name the control by its role: the edit boxes and the
// check box, whose captions say nothing. Buttons and panels are named by their
// captions, a labelled control by its panel's caption.
inline bool NamedByRole(const TControl& control)
{
    return As<TEdit>(control) || As<TCheckBox>(control);
}
