#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Installs only what building and running need, builds Celestrix as released
# (the "release" workflow preset) and starts it in a working folder that
# holds the catalogue. tools/test.sh installs what the tests need.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh" run
cd "$top"
cmake --workflow --preset release
work="$top/build/run"
mkdir -p "$work"
[ -e "$work/m_ngc_ic.txt" ] || cp "$top/data/m_ngc_ic.txt" "$work/"
cd "$work"
exec "$top/build/release/celestrix"
