#!/usr/bin/env bash
# Configures and builds one preset (release by default): release (the
# program and sostav-cli), tests, bench, asan, tsan, fuzz.
# Usage: scripts/build.sh [PRESET]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
