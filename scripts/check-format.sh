#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format (with the repo's .clang-format)
# makes of it; names the files.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${files[@]}"
