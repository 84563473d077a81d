// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <string>
#include <string_view>

// The application title: the executable's file name (bytes in the program's
// code page) without its folder, cut at its first ".", every character but
// the first lower-cased as that code page does. "C:\Tools\CELESTRIX.EXE" and
// "/usr/bin/celestrix" give "Celestrix" and "celestrix".
std::string ApplicationTitle(std::string_view executablePath);
