#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test.
# Usage: scripts/setup.sh [--bench]   (--bench adds what the benchmarks compare against)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  # the saved games of «Слова из слова» (JSON)
  nlohmann-json3-dev
  googletest libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  fonts-dejavu-core fonts-liberation fontconfig
  xvfb xauth
  # a window manager for the window tests on Xvfb, and the tools that drive it
  openbox xdotool x11-utils
  # the screen's pictures of the windows (xwd) and the count of their drawn pixels
  x11-apps netpbm
  clang libclang-rt-dev
  # the Windows programs, cross-built (GoogleTest from the googletest sources) and tested under Wine
  g++-mingw-w64-x86-64-posix wine64
  # the Windows programs' icon, installer and portable zip
  icoutils nsis zip unzip
  # pictures of the Windows program's windows on Xvfb
  x11-apps netpbm
  # the dictionaries' sources and tools (scripts/make-dictionary.sh)
  hunspell-ru hunspell-tools apertium-bel-rus apertium-rus-ukr lttoolbox lttoolbox-dev mueller7-dict
  # The Debian package, its checks, and the fresh Debian root it is tested in.
  dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin help2man man-db bash-completion debootstrap
)
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(wordplay wamerican hyperfine time)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
