#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Builds Celestrix and runs every test, each stage a workflow preset of
# CMakePresets.json building in build/<preset>: as released, under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers for a bounded
# time, the Windows build under Wine, and the Debian package installed and
# started (which changes the machine: it installs the package).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh" test
cd "$top"

stage() { echo; echo "=== $*"; }

stage "tests"
cmake --workflow --preset linux

stage "benchmarks, once each (no figures are checked)"
build/linux/bench/core_bench --benchmark_min_time=0.01 >/dev/null
QT_QPA_PLATFORM=offscreen build/linux/bench/keystroke_bench --benchmark_min_time=0.01 >/dev/null

stage "tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --workflow --preset sanitize

stage "fuzzers"
bash tests/fuzz/run_fuzzers.sh

stage "Windows build and its tests under Wine"
bash tools/build-windows.sh --test

stage "Debian package: built by dpkg-buildpackage, checked by lintian, installed and started"
bash tests/packaging/test_deb.sh "$top/build/deb"
