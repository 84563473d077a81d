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

inline Captions CaptionsOf(const TForm1& form)
{
    return {form.Button1.Caption(), form.Button3.Caption(), form.Panel1.Caption(), form.Panel2.Caption(),
        form.Panel3.Caption(), form.Panel4.Caption(), form.Panel5.Caption()};
}
