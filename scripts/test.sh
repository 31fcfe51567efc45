#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the include layering, builds with the sanitizers
# and runs every test, then replays the fuzz corpora under the sanitizers, checks that the release build
# and benchmarks compile, and installs the release build and its Debian package to scratch folders and
# plays them there.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

./scripts/install-deps.sh

./scripts/check-format.sh
python3 scripts/check-includes.py src

# The window tests draw on a virtual display of their own when there is none.
xvfb_file=$(mktemp)
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null 2>&1; then
  Xvfb -displayfd 3 -screen 0 1920x1280x24 -nolisten tcp 3>"$xvfb_file" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$xvfb_file"' EXIT
  for _ in $(seq 50); do [ -s "$xvfb_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$xvfb_file")"
fi
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
./scripts/replay-fuzz-corpus.sh build/fuzz

# The tests ran in the sanitizer build above; the release build is the game, its benchmarks and its install.
cmake --preset release -DPADDOCK_TESTS=OFF >/dev/null
cmake --build --preset release -j "$jobs"
./build/release/src/paddock check-scenes --scenes scenes
./scripts/install-test.sh build/release
