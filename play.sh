#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it with the given flags.
# ./play.sh --install PREFIX builds it and installs it into PREFIX instead (PREFIX/bin/pylonix,
# its assets in PREFIX/share/pylonix, a menu entry and an icon), for example ~/.local.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ "${1:-}" = "--install" ]; then
  [ $# -eq 2 ] || { echo "usage: ./play.sh --install PREFIX" >&2; exit 2; }
  cmake --build build --target pylonix px_sounds
  cmake --install build --prefix "$2"
  echo "installed: $2/bin/pylonix"
  exit 0
fi
cmake --build build --target pylonix px_sounds
exec ./build/pylonix "$@"
