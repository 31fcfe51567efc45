#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window when there is a display, else
# headless with the autopilot, printing the game's log as it goes.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target paddock
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/src/paddock "$@"
fi
exec ./build/release/src/paddock --headless --autoplay --seconds 120 --log /dev/stdout "$@"
