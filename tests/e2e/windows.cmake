# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# celestrix.exe under Wine on a private X server, driven with xdotool; a small
# Windows program reads the window tree beside it. Included from tests/ when
# building for Windows.
add_executable(win_probe ${CMAKE_CURRENT_LIST_DIR}/win_probe.cpp)
target_link_libraries(win_probe PRIVATE oleacc ole32 oleaut32)
add_executable(win_told_probe ${CMAKE_CURRENT_LIST_DIR}/win_told_probe.cpp)
add_executable(win_tip_probe ${CMAKE_CURRENT_LIST_DIR}/win_tip_probe.cpp)
find_program(CELESTRIX_WINESERVER NAMES wineserver64 wineserver HINTS /usr/lib/wine)

# The Win32 layer's own windows in a test program: the guard among the
# windows of this process and of another (the probe), the control font, and
# the main window rescaled for another density.
add_executable(win32_layer_tests ${CMAKE_CURRENT_LIST_DIR}/../Win32LayerTest.cpp)
target_link_libraries(win32_layer_tests PRIVATE celestrix_win32 celestrix_test_support GTest::gtest_main)
if(CMAKE_CROSSCOMPILING)
  target_compile_definitions(win32_layer_tests PRIVATE CELESTRIX_WIN_PROBE="Z:$<TARGET_FILE:win_probe>")
else()
  target_compile_definitions(win32_layer_tests PRIVATE CELESTRIX_WIN_PROBE="$<TARGET_FILE:win_probe>")
endif()
add_dependencies(win32_layer_tests win_probe)
# Windows need an X server under Wine: each run starts its own, in a Wine
# prefix of these tests' own, and waits for the prefix's programs to end
# before the server goes.
find_program(CELESTRIX_XVFB_RUN xvfb-run)
if(CELESTRIX_WINE64 AND CELESTRIX_XVFB_RUN)
  set(WIN32_LAYER_EMULATOR
    ${CELESTRIX_XVFB_RUN} -a -s "-screen 0 1024x768x24"
    env "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix-win32-layer" "WINEDEBUG=-all" "WINEDLLOVERRIDES=mscoree,mshtml="
    sh ${CMAKE_CURRENT_LIST_DIR}/wine_on_own_display.sh ${CELESTRIX_WINE64} ${CELESTRIX_WINESERVER})
  set_target_properties(win32_layer_tests PROPERTIES CROSSCOMPILING_EMULATOR "${WIN32_LAYER_EMULATOR}")
endif()
gtest_discover_tests(win32_layer_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 180 PROPERTIES LABELS display)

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

# A suite beside e2e_windows, in a Wine prefix of its own so that it can run
# at the same time; the arguments after the suite's name go into its
# environment.
function(add_windows_suite suite)
  set(environment ${E2E_WINDOWS_ENVIRONMENT})
  list(FILTER environment EXCLUDE REGEX "^CELESTRIX_WINEPREFIX=")
  list(APPEND environment "CELESTRIX_WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix-${suite}" ${ARGN})
  add_test(NAME e2e_windows_${suite}
    COMMAND python3 -m unittest -v test_windows_${suite}
    WORKING_DIRECTORY ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set_tests_properties(e2e_windows_${suite} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
endfunction()

# The same program as a user meets it on a desktop: the browser behind "Open
# link", the digits in the boxes, the keys, the names screen readers announce.
add_windows_suite(desktop)
# What the program tells screen readers through its live region and tooltip.
add_windows_suite(told
  "CELESTRIX_WIN_TOLD_PROBE=$<TARGET_FILE:win_told_probe>"
  "CELESTRIX_WIN_TIP_PROBE=$<TARGET_FILE:win_tip_probe>")
# language.txt as Windows users save it.
add_windows_suite(language)
# In Wine's virtual desktop, where Windows' own rules activate the windows:
# the window at 96, 144 and 192 dots per inch, and the focus coming back.
add_windows_suite(virtual_desktop)
set_tests_properties(e2e_windows_virtual_desktop PROPERTIES LABELS display)

# The zip for Windows users, as tools/build-windows.sh makes it.
add_test(NAME windows_zip
  COMMAND python3 -m unittest -v test_windows_zip
  WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set_tests_properties(windows_zip PROPERTIES ENVIRONMENT
  "CELESTRIX_WINDOWS_ZIP=${PROJECT_BINARY_DIR}/celestrix-${PROJECT_VERSION}-windows.zip;CELESTRIX_SOURCE_DIR=${PROJECT_SOURCE_DIR};PYTHONDONTWRITEBYTECODE=1")
