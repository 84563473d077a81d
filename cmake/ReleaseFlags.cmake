# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Read by CMake after its compiler defaults (CMAKE_USER_MAKE_RULES_OVERRIDE).
# Release builds at -O2, as Debian builds the package: at -O3 the program's
# code is a fifth larger, and every page of it is read at start-up, for no
# speed a user could tell. The catalogue's load and lookup keep -O3
# (catalogue/CMakeLists.txt).
foreach(lang C CXX)
  string(REPLACE "-O3" "-O2" CMAKE_${lang}_FLAGS_RELEASE_INIT "${CMAKE_${lang}_FLAGS_RELEASE_INIT}")
endforeach()
