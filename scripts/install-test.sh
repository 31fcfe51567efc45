#!/usr/bin/env bash
# Installs a build to a scratch prefix, moves the prefix, and plays and checks the scenes from there,
# from an unrelated folder and a fresh home; then the same for the Debian package, unpacked. Also checks
# the installed files and that the binary names no folder of the source or build tree.
# Usage: scripts/install-test.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "install-test: $*" >&2
  exit 1
}

# Runs PREFIX/bin/paddock from an unrelated folder with a clean environment and HOME under the scratch.
game() {
  local prefix=$1 home=$2
  shift 2
  mkdir -p "$home" "$scratch/elsewhere"
  (cd "$scratch/elsewhere" && env -i PATH=/usr/bin:/bin HOME="$home" "$@" "$prefix/bin/paddock" "${args[@]}")
}

check_prefix() {
  local prefix=$1 name=$2 home=$scratch/home-$2 args
  for f in bin/paddock share/paddock/scenes/Menu.json share/applications/paddock.desktop \
      share/icons/hicolor/48x48/apps/paddock.png share/icons/hicolor/256x256/apps/paddock.png; do
    [ -f "$prefix/$f" ] || fail "$name: $f is not installed"
  done
  if grep -qaF -e "$root" -e "$build" "$prefix/bin/paddock"; then
    fail "$name: bin/paddock names a folder of the build machine: $(grep -aoF -e "$root" -e "$build" "$prefix/bin/paddock" | head -1)"
  fi

  args=(--headless --autoplay --seconds 60)
  game "$prefix" "$home" >/dev/null || fail "$name: paddock ${args[*]} failed"
  [ -f "$home/.local/share/paddock/progress.json" ] || fail "$name: no save in ~/.local/share/paddock"
  args=(check-scenes)
  game "$prefix" "$home" | grep -q "checked .* 0 problems" || fail "$name: paddock check-scenes failed"
  # No options at all: without a display the autopilot plays headless.
  args=()
  game "$prefix" "$home" >/dev/null || fail "$name: paddock with no options failed"
  args=(--headless --autoplay --seconds 5)
  game "$prefix" "$home" XDG_DATA_HOME="$scratch/data-$name" >/dev/null || fail "$name: run with XDG_DATA_HOME failed"
  [ -f "$scratch/data-$name/paddock/progress.json" ] || fail "$name: the save is not in \$XDG_DATA_HOME/paddock"
  args=(--version)
  [ "$(game "$prefix" "$home")" = "paddock $version" ] || fail "$name: --version does not print paddock $version"

  # Without its scenes the game says in one line where it looked.
  mv "$prefix/share/paddock/scenes" "$prefix/share/paddock/scenes.away"
  args=(--headless --seconds 1)
  local status=0 errors
  errors=$(game "$prefix" "$home" 2>&1 >/dev/null) || status=$?
  mv "$prefix/share/paddock/scenes.away" "$prefix/share/paddock/scenes"
  [ "$status" -eq 3 ] || fail "$name: a missing scenes folder exits $status, not 3"
  [ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] && [[ $errors == *"$prefix/share/paddock/scenes"* ]] ||
    fail "$name: a missing scenes folder says \"$errors\""
  echo "install-test: $name: installed, moved and played"
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
check_prefix "$scratch/moved" "install"

(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(ls "$scratch"/package/paddock_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libsdl2; do
  [[ $depends == *"$lib"* ]] || fail "the package's Depends lacks $lib: $depends"
done
dpkg-deb -x "$deb" "$scratch/unpacked"
mv "$scratch/unpacked" "$scratch/unpacked-moved"
check_prefix "$scratch/unpacked-moved/usr" "package"
echo "install-test: package depends on $depends"
