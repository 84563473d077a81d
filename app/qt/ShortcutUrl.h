// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <string>
#include <string_view>

// What the desktop's opener needs to hand link.url's URL (link/LinkFile.h
// reads it) to the browser on Linux, where no shell opens the file itself.
// Plain C++: no toolkit needed.

// The url with every byte of 80 hex and above percent-encoded (B0 → %B0), as
// a browser takes it.
std::string PercentEncodeHighBytes(std::string_view url);
