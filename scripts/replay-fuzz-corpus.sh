#!/usr/bin/env bash
# Replays every input of each fuzz target's corpus (seeds plus every input that ever crashed it) through
# the target built with the sanitizers; the scene targets also replay the shipped scenes.
# Usage: replay-fuzz-corpus.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/fuzz}/fuzz"
replay() {
  local target="$build/$1"
  shift
  [ -x "$target" ] || { echo "replay-fuzz-corpus: $target is not built" >&2; exit 1; }
  "$target" -runs=0 "$@" >/dev/null 2>&1 || { "$target" -runs=0 "$@"; exit 1; }
  echo "replay-fuzz-corpus: $(basename "$target"): $# inputs replayed cleanly"
}
replay fuzz_scene_loader fuzz/corpus/scene_loader/* scenes/*.json
replay fuzz_scene_frames fuzz/corpus/scene_frames/* scenes/*.json
replay fuzz_save_file fuzz/corpus/save_file/*
replay fuzz_input_script fuzz/corpus/input_script/*
replay fuzz_navmesh_build fuzz/corpus/navmesh_build/*
