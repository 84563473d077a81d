#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Builds the Debian package from debian/ with dpkg-buildpackage, in a copy of
# the source tree, so the tree itself stays clean; the .deb, .changes and
# .buildinfo land in OUT_FOLDER.
#   bash tools/build-deb.sh OUT_FOLDER
# Installs the build dependencies first with apt-get build-dep, as the README
# tells users to.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: build-deb.sh OUT_FOLDER}
mkdir -p "$out"
out=$(cd "$out" && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

# The files of the tree as its version control sees them (tracked, and new
# ones not ignored), without the build folders; a tree that is no checkout is
# copied whole but for those.
source_files() {
  if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$top" ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' name; do
        [ -e "$top/$name" ] && printf '%s\0' "$name"
      done
  else
    (cd "$top" && find . -path './build*' -prune -o -path './obj-*' -prune -o -path ./.git -prune -o \
      \( -type f -o -type l \) -print0)
  fi
}
src=$out/celestrix-source
rm -rf "$src" "$out"/celestrix_* "$out"/celestrix-dbgsym_*
mkdir -p "$src"
source_files | (cd "$top" && tar --null --no-recursion -T - -cf -) | tar -xf - -C "$src"

DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y "$src/"
(cd "$src" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}" dpkg-buildpackage -us -uc -b)
