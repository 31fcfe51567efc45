#!/usr/bin/env bash
# Installs every Debian package that building, testing, benchmarking and the window need.
# Works as root or through sudo; does nothing when everything is present.
set -u
packages=(
  cmake ninja-build pkg-config g++ clang libclang-rt-14-dev clang-format python3
  nlohmann-json3-dev libglm-dev libcli11-dev librecast-dev
  libgtest-dev libgmock-dev libbenchmark-dev libbullet-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
  libfontconfig-dev dpkg-dev file
  libepoxy-dev libsdl2-image-dev libsdl2-mixer-dev xvfb libgl1-mesa-dri xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: not root and no sudo; cannot install: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq || echo "install-deps: apt-get update failed; trying the cached lists" >&2
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || true

failed=()
for p in "${missing[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || failed+=("$p")
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "install-deps: could not install: ${failed[*]}" >&2
  exit 1
fi
