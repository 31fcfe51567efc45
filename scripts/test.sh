#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the include layering, builds with the sanitizers
# and runs every test, then replays the scene loader's fuzz corpus under the sanitizers and checks that
# the release build and benchmarks compile.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

./scripts/install-deps.sh

./scripts/check-format.sh
python3 scripts/check-includes.py src

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
./scripts/replay-fuzz-corpus.sh build/fuzz

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
./build/release/src/paddock check-scenes --scenes scenes
