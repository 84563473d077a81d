#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Installs what building, running and testing Celestrix need on Debian 12.
set -euo pipefail

packages=(
  # building the program, the tests and the benchmarks
  build-essential cmake pkg-config python3
  qt6-base-dev qt6-qpa-plugins libjpeg62-turbo-dev zlib1g-dev libxcb1-dev
  libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-dejavu-extra
  # the whole program under a private X server
  xvfb xdotool x11-utils openbox imagemagick util-linux strace
  # screen readers' view (the accessibility bus on a session bus of the test's
  # own), and a Wayland compositor
  dbus-daemon at-spi2-core python3-pyatspi weston qt6-wayland
  # fuzzing
  clang libclang-rt-14-dev
  # the Debian package (debian/control's Build-Depends) and its checks
  dpkg-dev debhelper libjpeg-dev lintian file desktop-file-utils appstream man-db
  # the Windows build, run under Wine
  g++-mingw-w64-x86-64-posix wine64
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo=sudo
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
