// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Unit1.h"

#include <array>
#include <string>

// The seven captions a language file relabels, in the order of its lines, as
// Windows-1252 bytes.
using Captions = std::array<std::string, 7>;

inline const Captions BuiltInCaptions = {"Generate link", "Open link", "Version", "Field of view", "Catalog",
    "Alpha (H,M,S):", "Delta (+ or -, \xB0, ', \"):"};

// The controls a language file relabels, in the order of its lines.
inline std::array<const TCaptionedControl*, 7> RelabelledControls(const TForm1& form)
{
    return {&form.Button1, &form.Button3, &form.Panel1, &form.Panel2, &form.Panel3, &form.Panel4, &form.Panel5};
}

inline Captions CaptionsOf(const TForm1& form)
{
    Captions captions;
    const auto relabelled = RelabelledControls(form);
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = relabelled[i]->Caption();
    return captions;
}
