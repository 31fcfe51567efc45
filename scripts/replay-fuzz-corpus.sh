#!/usr/bin/env bash
# Replays every input of the scene loader's fuzz corpus (the shipped scenes plus every input that ever
# crashed it) through the fuzz target built with the sanitizers. Usage: replay-fuzz-corpus.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-build/fuzz}/fuzz/fuzz_scene_loader"
[ -x "$target" ] || { echo "replay-fuzz-corpus: $target is not built" >&2; exit 1; }
inputs=(fuzz/corpus/scene_loader/* scenes/*.json)
"$target" -runs=0 "${inputs[@]}" >/dev/null 2>&1 || { "$target" -runs=0 "${inputs[@]}"; exit 1; }
echo "replay-fuzz-corpus: ${#inputs[@]} inputs replayed cleanly"
