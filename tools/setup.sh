#!/usr/bin/env bash
# Installs the Debian packages the build needs (as root), or names the missing ones, then configures and
# builds one build directory. Shared by ./play and ./test. Usage: tools/setup.sh BUILD_DIR [cmake args...]
# VK_BUILD_TARGETS (space-separated) builds only those targets and what they need; unset, everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
shift

packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libdeflate-dev libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core libcairo2-dev libpango1.0-dev fonts-wqy-microhei)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages; please run: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$root" -B "$build_dir" -G Ninja "$@"
fi
if [ -n "${VK_BUILD_TARGETS:-}" ]; then
  read -r -a targets <<< "$VK_BUILD_TARGETS"
  cmake --build "$build_dir" --target "${targets[@]}"
else
  cmake --build "$build_dir"
fi
