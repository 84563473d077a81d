# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# celestrix.exe under Wine on a private X server, driven with xdotool; a small
# Windows program reads the window tree beside it. Included from tests/ when
# building for Windows.
add_executable(win_probe ${CMAKE_CURRENT_LIST_DIR}/win_probe.cpp)
target_link_libraries(win_probe PRIVATE oleacc ole32 oleaut32)
find_program(CELESTRIX_WINESERVER NAMES wineserver64 wineserver HINTS /usr/lib/wine)

set(E2E_WINDOWS_ENVIRONMENT
  "CELESTRIX_EXE=$<TARGET_FILE:celestrix>"
  "CELESTRIX_WIN_PROBE=$<TARGET_FILE:win_probe>"
  "CELESTRIX_WINE=${CELESTRIX_WINE64}"
  "CELESTRIX_WINESERVER=${CELESTRIX_WINESERVER}"
  "CELESTRIX_WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix-e2e"
  "CELESTRIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  "PYTHONDONTWRITEBYTECODE=1")
add_test(NAME e2e_windows
  COMMAND python3 -m unittest -v test_windows
  WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})
set_tests_properties(e2e_windows PROPERTIES ENVIRONMENT "${E2E_WINDOWS_ENVIRONMENT}" TIMEOUT 600)

# The same program as a user meets it on a desktop: the browser behind "Open
# link", the digits in the boxes, the keys, the names screen readers announce.
# A Wine prefix of its own, so that it runs beside the suite above.
set(E2E_WINDOWS_DESKTOP_ENVIRONMENT ${E2E_WINDOWS_ENVIRONMENT})
list(FILTER E2E_WINDOWS_DESKTOP_ENVIRONMENT EXCLUDE REGEX "^CELESTRIX_WINEPREFIX=")
list(APPEND E2E_WINDOWS_DESKTOP_ENVIRONMENT "CELESTRIX_WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix-desktop")
add_test(NAME e2e_windows_desktop
  COMMAND python3 -m unittest -v test_windows_desktop
  WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})
set_tests_properties(e2e_windows_desktop PROPERTIES ENVIRONMENT "${E2E_WINDOWS_DESKTOP_ENVIRONMENT}" TIMEOUT 600)

# language.txt as Windows users save it, in a Wine prefix of its own.
set(E2E_WINDOWS_LANGUAGE_ENVIRONMENT ${E2E_WINDOWS_ENVIRONMENT})
list(FILTER E2E_WINDOWS_LANGUAGE_ENVIRONMENT EXCLUDE REGEX "^CELESTRIX_WINEPREFIX=")
list(APPEND E2E_WINDOWS_LANGUAGE_ENVIRONMENT "CELESTRIX_WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix-language")
add_test(NAME e2e_windows_language
  COMMAND python3 -m unittest -v test_windows_language
  WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})
set_tests_properties(e2e_windows_language PROPERTIES ENVIRONMENT "${E2E_WINDOWS_LANGUAGE_ENVIRONMENT}" TIMEOUT 600)

# The zip for Windows users, as tools/build-windows.sh makes it.
add_test(NAME windows_zip
  COMMAND python3 -m unittest -v test_windows_zip
  WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set_tests_properties(windows_zip PROPERTIES ENVIRONMENT
  "CELESTRIX_WINDOWS_ZIP=${PROJECT_BINARY_DIR}/celestrix-${PROJECT_VERSION}-windows.zip;CELESTRIX_SOURCE_DIR=${PROJECT_SOURCE_DIR};PYTHONDONTWRITEBYTECODE=1")
