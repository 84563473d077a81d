#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Builds celestrix.exe and the zip for Windows users with the mingw-w64 cross
# compiler (the "windows" presets); libjpeg and GoogleTest are built into the
# build folder the first time. With --test, also builds the tests and runs
# them under Wine: the "windows" workflow preset.
#   tools/build-windows.sh [--test] [BUILD-FOLDER]    (default: build/windows)
set -eu

run_tests=no
if [ "${1:-}" = "--test" ]; then
    run_tests=yes
    shift
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
preset_dir=$source_dir/build/windows
build_dir=${1:-$preset_dir}
cd "$source_dir"

if [ "$(realpath -m "$build_dir")" = "$preset_dir" ]; then
    if [ "$run_tests" = yes ]; then
        cmake --workflow --preset windows
    else
        cmake --preset windows
        cmake --build --preset windows-zip
    fi
else
    # The same presets, in another folder.
    cmake --preset windows -B "$build_dir"
    if [ "$run_tests" = yes ]; then
        cmake --build "$build_dir" --parallel 2
    fi
    cmake --build "$build_dir" --parallel 2 --target celestrix windows_package
    if [ "$run_tests" = yes ]; then
        ctest --test-dir "$build_dir" --output-on-failure --parallel 2
    fi
fi
echo "Built $build_dir/celestrix.exe and $(ls "$build_dir"/celestrix-*-windows.zip)"
