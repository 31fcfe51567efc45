#!/usr/bin/env python3
"""Fails on an include that runs against the layering.

The engine's folders, lowest first; a folder includes only its own files and those of lower folders:
    core < sequence < scene < behaviour < services < physics, animation, navigation (side by side, none
    includes another) < motor < components < ui < data < backend < the engine itself (src/platform/*.h, *.cpp).
A source file (.cpp) of any engine folder may include platform/Engine.h, the way a component reaches the
engine's services; a header never does. src/platform includes no game folder; src/level includes only
src/platform and itself; the other game folders include src/platform, src/level and themselves (src/game,
which registers every folder's classes, and src/app may include any).
"""
import pathlib
import re
import sys

ENGINE_RANK = {
    "core": 0, "sequence": 1, "scene": 2, "behaviour": 3, "services": 4,
    "physics": 5, "animation": 5, "navigation": 5,
    "motor": 6, "components": 7, "ui": 8, "data": 9, "backend": 10,
}
TOP = 11  # src/platform/*.h and *.cpp
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def engine_rank(parts):
    """The rank of a path under platform/ given as parts after "platform"."""
    if len(parts) == 1:
        return TOP, ""
    folder = parts[0]
    if folder not in ENGINE_RANK:
        return None, folder
    return ENGINE_RANK[folder], folder


def problems_of(src, path):
    rel = path.relative_to(src).parts
    top = rel[0]
    found = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        target = m.group(1)
        tparts = target.split("/")
        where = f"{path}:{number}: "
        if not (src / target).exists():
            continue  # a test's or a system's header
        if top == "platform":
            if tparts[0] != "platform":
                found.append(where + f'the engine includes the game\'s "{target}"')
                continue
            rank, folder = engine_rank(rel[1:])
            trank, tfolder = engine_rank(tparts[1:])
            if rank is None or trank is None:
                found.append(where + f'"{folder or tfolder}" is not in the engine folder order')
                continue
            if folder == tfolder:
                continue
            if target == "platform/Engine.h" and path.suffix == ".cpp":
                continue
            if trank >= rank:
                found.append(where + f'{folder or "platform"} may not include the higher or side-by-side '
                             f'"{target}"')
        elif top == "level":
            if tparts[0] not in ("platform", "level"):
                found.append(where + f'the level core includes "{target}"')
        elif top not in ("app", "game") and tparts[0] not in ("platform", "level", top):
            found.append(where + f'{top} includes another game folder\'s "{target}"')
    return found


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            problems += problems_of(src, path)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"check-includes: {len(problems)} include(s) against the layering", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
