#!/usr/bin/env bash
# Makes docs/levels/levelNN.png: each level in the window, 3 s after its Start button is pressed, from a
# fresh save. A headless run of the same frames finds when Start shows; the window then presses it there.
# Usage: scripts/level-screenshots.sh [BUILD_DIR [LEVEL...]]   (default build/release, levels 1 to 12;
# draws on the display, or on an Xvfb of its own when there is none)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift $(($# > 0 ? 1 : 0))
levels=("$@")
[ ${#levels[@]} -eq 0 ] && levels=($(seq 1 12))
game="$build/src/paddock"
out=docs/levels
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  trap 'kill $! 2>/dev/null || true; rm -rf "$work"' EXIT
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

fps=60
start_shown() { # LEVEL FRAME: whether /PopCanvas/StartOK is on screen after FRAME frames
  rm -f "$work/save"
  "$game" --headless --scene main_scene --set key="$1" --save "$work/save" --fps $fps --frames "$2" \
    --dump "$work/dump.json" >/dev/null
  python3 -c 'import json,sys
d=json.load(open(sys.argv[1]))
sys.exit(0 if any(o["path"]=="/PopCanvas/StartOK" and o["activeInHierarchy"] for o in d["objects"]) else 1)' \
    "$work/dump.json"
}

for level in "${levels[@]}"; do
  frame=360
  until start_shown "$level" "$frame"; do
    frame=$((frame + 15))
    [ "$frame" -gt 3600 ] && { echo "level $level: Start never showed" >&2; exit 1; }
  done
  shot=$((frame + 3 * fps))
  printf 'f%d tap /PopCanvas/StartOK\n' "$frame" >"$work/events"
  rm -f "$work/save"
  "$game" --scene main_scene --set key="$level" --save "$work/save" --window 1280x720 --frames $((shot + 1)) \
    --events "$work/events" --screenshot "$out/$(printf 'level%02d.png' "$level")" >/dev/null
  echo "level $level: Start at frame $frame, screenshot at frame $shot"
done
