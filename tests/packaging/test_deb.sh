#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Builds the Debian package from debian/ with dpkg-buildpackage (its unit
# tests run during the build), checks it with lintian and what it holds,
# installs it with apt-get (this changes the machine: CI runs it as root on a
# fresh one) and starts the installed program the way its desktop entry does,
# under Xvfb.
#   bash tests/packaging/test_deb.sh [WORK_FOLDER]
# The build runs in a copy of the source tree inside WORK_FOLDER, and the
# package lands there too, so the tree itself stays clean.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$(mktemp -d "${TMPDIR:-/tmp}/celestrix-deb.XXXXXX")}
mkdir -p "$work"
work=$(cd "$work" && pwd)
here=$top/tests/packaging
fail() { echo "test_deb.sh: $*" >&2; exit 1; }

for tool in dpkg-buildpackage dpkg-deb lintian apt-get file desktop-file-validate appstreamcli man Xvfb xdotool xprop \
  cc pkg-config python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

bash "$top/tools/build-deb.sh" "$work"

changes=("$work"/celestrix_*.changes)
[ ${#changes[@]} -eq 1 ] && [ -f "${changes[0]}" ] || fail "expected one .changes file in $work"
debs=("$work"/celestrix_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

# Errors and warnings fail; information and pedantic tags are shown, and the
# package has none left but those debian/celestrix.lintian-overrides explains.
lintian --pedantic --display-info --fail-on error,warning "${changes[0]}" ||
  fail "lintian found errors or warnings"

[ "$(dpkg-deb --field "$deb" Package)" = celestrix ] || fail "the package is not named celestrix"
[ "$(dpkg-deb --field "$deb" Section)" = science ] || fail "the package's section is not science"
relation_lists() { dpkg-deb --field "$deb" "$1"; }
for field_and_needed in \
  "Depends libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libxcb1 qt6-qpa-plugins fonts-dejavu-extra xdg-utils" \
  "Recommends qt6-wayland"; do
  read -r field needed <<<"$field_and_needed"
  relations=$(relation_lists "$field")
  for package in $needed; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$relations" || fail "$field lacks $package: $relations"
  done
done

# The package, the program and the software centres name the same release.
version=$(dpkg-deb --field "$deb" Version)
project_version=$(sed -n 's/^project(Celestrix VERSION \([^ ]*\) .*/\1/p' "$top/CMakeLists.txt")
metainfo_version=$(python3 -c 'import sys, xml.etree.ElementTree as E
print(E.parse(sys.argv[1]).getroot().find("releases/release").get("version"))' \
  "$top/packaging/io.github.celestrix.Celestrix.metainfo.xml")
[ "$version" = "$project_version" ] && [ "$version" = "$metainfo_version" ] ||
  fail "versions differ: package $version, CMakeLists.txt $project_version, metainfo $metainfo_version"

export CELESTRIX_SOURCE_DIR=$top PYTHONDONTWRITEBYTECODE=1 CELESTRIX_REQUIRE_VALIDATORS=1

# What the package holds, checked as an installed tree (the desktop entry and
# the metainfo validated, the latter by appstreamcli --pedantic).
rm -rf "$work/contents"
dpkg-deb -x "$deb" "$work/contents"
(cd "$here" && CELESTRIX_PREFIX=$work/contents/usr python3 -m unittest -v test_install_tree)

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$deb"

# shellcheck disable=SC2046 # pkg-config's flags are separate words
cc -o "$work/x_helper" -I"$top/tests/support" "$top/tests/e2e/x_helper.c" "$top/tests/support/XWindowClose.c" \
  $(pkg-config --cflags --libs xcb)
(cd "$here" && CELESTRIX_PREFIX=/usr CELESTRIX_X_HELPER=$work/x_helper \
  python3 -m unittest -v test_install_tree.DesktopIntegration test_launcher)
