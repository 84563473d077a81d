#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for a bounded time,
# starting from the seeds in tests/fuzz/corpus/<target>/: the "fuzz" workflow
# preset. Fails on the first crash, leak, time-out or failed check; the input
# that caused it is kept in build/fuzz/tests/fuzz/crashes/<target>/.
#   CELESTRIX_FUZZ_SECONDS  time per target (default: 60)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
export CELESTRIX_FUZZ_SECONDS=${CELESTRIX_FUZZ_SECONDS:-60}
cd "$top"
cmake --workflow --preset fuzz
