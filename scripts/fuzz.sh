#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside input and runs each for a set time:
#   scripts/fuzz.sh [SECONDS]        (default 60 s a target; CI runs 20 s)
# With clang they are libFuzzer programs, else they link a plain mutation driver. The seeds are
# the game's own files (assets/, tests/fixtures) and the inputs kept in fuzz/corpus; what a run
# learns stays in build-fuzz/corpus for the next. Any fault found fails the script, with the
# input in build-fuzz/findings. docs/fuzzing.md says how to run longer.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
dir=build-fuzz
if command -v clang++ >/dev/null; then
  export CC=clang CXX=clang++
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Fuzz -DPX_FUZZ=ON >/dev/null
cmake --build "$dir" -j "${PX_FUZZ_JOBS:-$(nproc)}" --target fuzz_scene_data fuzz_level_check fuzz_replay

# Seeds: the inputs each reader meets in the game and the tests.
seed() {  # seed TARGET FILES...
  local target=$1
  shift
  mkdir -p "$dir/seeds/$target"
  for file in "$@"; do
    cp "$file" "$dir/seeds/$target/${file//\//_}"
  done
}
rm -rf "$dir/seeds"
seed fuzz_scene_data assets/scenes/*.json tests/fixtures/assets/scenes/*.json
seed fuzz_level_check $(find assets/templates/levels tests/fixtures/generation/assets/templates/levels -name '*.json')
seed fuzz_replay tests/fixtures/replays/*.txt

failed=0
dictionary() {
  case $1 in
    fuzz_replay) echo fuzz/replay.dict ;;
    *) echo fuzz/json.dict ;;
  esac
}
for target in fuzz_scene_data fuzz_level_check fuzz_replay; do
  mkdir -p "$dir/corpus/$target" "$dir/findings" "fuzz/corpus/$target"
  log="$dir/$target.log"
  echo "== $target: ${seconds} s"
  # -timeout: an input that takes 10 s is a hang; -rss_limit_mb: memory must stay bounded.
  if "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -dict="$(dictionary "$target")" \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/findings/$target-" \
      "$dir/corpus/$target" "$dir/seeds/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E "^(Done|plain driver|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
  else
    failed=1
    echo "$target found a fault; the input is in $dir/findings, the log in $log:"
    tail -n 40 "$log"
  fi
done
exit "$failed"
