#!/usr/bin/env bash
# Refreshes the pictures of the windows in docs/screenshots/ (the README
# shows them): runs the test steps that take them (scripts/test.sh
# tests-xvfb windows, which put them into build/screenshots/) and copies
# them over the tracked ones. With --copy, copies those the last test run
# took, without running anything.
# Usage: scripts/screenshots.sh [--copy]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
pictures=(linux-main-window.png linux-settings-window.png linux-erudit-window.png linux-guess-window.png
  windows-main-window.png windows-settings-window.png windows-erudit-window.png)
for page in welcome licence users folder finish uninstall; do pictures+=("installer-$page.png"); done
case ${1:-} in
  --copy) ;;
  "") scripts/test.sh tests-xvfb windows ;;
  *) echo "usage: $0 [--copy]" >&2; exit 2 ;;
esac
for picture in "${pictures[@]}"; do
  [[ -f build/screenshots/$picture ]] || { echo "$0: build/screenshots/$picture is missing" >&2; exit 1; }
done
for picture in "${pictures[@]}"; do cp "build/screenshots/$picture" docs/screenshots/; done
git status --short docs/screenshots/
