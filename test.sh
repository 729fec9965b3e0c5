#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a Release build and an
# AddressSanitizer + UndefinedBehaviourSanitizer build; then runs the fuzz targets for 20 s each.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
jobs=$(nproc)
for config in Release Sanitize; do
  dir=build; [ "$config" = Sanitize ] && dir=build-asan
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$config" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
done
# The readers of outside input under the fuzzers for a short while; a fault found fails CI.
./scripts/fuzz.sh 20
echo "All tests passed (Release and Sanitize) and the fuzz runs found nothing."
