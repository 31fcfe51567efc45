#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window when there is a display, else
# headless with the autopilot for two minutes (unless told otherwise), printing the game's log as it goes.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
mkdir -p build
if ! { cmake --preset release && cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target paddock; } \
    >build/play-build.log 2>&1; then
  cat build/play-build.log >&2
  exit 1
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/src/paddock "$@"
fi
[ $# -eq 0 ] && set -- --seconds 120
exec ./build/release/src/paddock --headless --autoplay --log - "$@"
