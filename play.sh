#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it with the given flags.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target pylonix
exec ./build/pylonix "$@"
