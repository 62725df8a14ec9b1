#!/usr/bin/env bash
# Installs what is needed, builds the program, makes the default dictionary
# Word.txt in the project root and opens the window there: Enter at once
# lists the words of ПЕРПЕНДИКУЛЯРНОСТЬ.
# Usage: scripts/run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/setup.sh
cmake --preset release -DSOSTAV_BUILD_GUI=ON > /dev/null
cmake --build --preset release --target sostav sostav-cli
scripts/make-dictionary.sh

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 << 'MESSAGE'
sostav is a desktop program and needs a display, but neither DISPLAY nor
WAYLAND_DISPLAY is set: start it from a graphical session (or over ssh -X).
The program is built: build/release/ui/sostav. Meanwhile
build/release/cli/sostav-cli searches on the command line, and
scripts/test.sh runs every test, window tests included, without a display.
MESSAGE
  exit 1
fi

# The program looks for Word.txt in the current directory.
exec "$root/build/release/ui/sostav"
