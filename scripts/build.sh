#!/usr/bin/env bash
# Configures and builds one preset (release by default).
# Usage: scripts/build.sh [release|asan|fuzz]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
