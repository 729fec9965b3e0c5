#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need. As root it installs what is missing;
# as another user it prints the apt-get line and fails, so nothing half-builds. Each step prints
# one line; apt's own output is shown only when a step fails.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev libbullet-dev
  libopenal-dev libsndfile1-dev libsqlite3-dev nlohmann-json3-dev libpng-dev
  fonts-dejavu-core libgl1-mesa-dri libegl-mesa0 libegl1
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#packages[@]} packages are installed"
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Runs one step quietly; on failure shows what apt said and stops.
step() {
  local what=$1
  shift
  echo "deps: $what"
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "deps: failed: $what" >&2
    exit 1
  fi
}
step "updating the package lists" apt-get update -q
step "installing ${missing[*]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
