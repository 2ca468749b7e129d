#!/usr/bin/env bash
# fuzz/run.sh [SECONDS] [TARGET...]: builds the fuzz targets (clang, libFuzzer, ASan + UBSan with
# float-cast-overflow) in build-fuzz/ and runs each for SECONDS (default 60), one after another, seeded
# from assets/ and fuzz/seeds/. Findings land in build-fuzz/findings/TARGET/; the corpus grows in
# build-fuzz/corpus/TARGET/. FUZZ_RUNS=N runs N inputs instead of a time limit.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(tables designer_edits ui_layout armature asset_manifest profile host_options more_games)

if ! command -v clang++ > /dev/null; then
  if [ "$(id -u)" = 0 ]; then apt-get install -y -qq --no-install-recommends clang; else
    echo "fuzz/run.sh needs clang: sudo apt-get install clang" >&2; exit 1; fi
fi
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_FUZZ=ON
fi
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-6}" --target $(printf 'fuzz_%s ' "${targets[@]}")

# The packaged data as seeds: a table's first byte picks which loader reads it.
seed() {
  local target=$1 dir="$build/corpus/$1"
  mkdir -p "$dir"
  case "$target" in
    tables)
      local i=0
      for table in Levels Monsters MonstersPositions Guns AttackEquips DefenceEquips probability; do
        { printf "\\x$(printf %02x $i)"; cat "$root/assets/Data/$table.csv"; } > "$dir/seed-$table"
        i=$((i + 1))
      done ;;
    ui_layout) cp "$root"/assets/publish/*.json "$dir/" ;;
    armature) cp "$root"/assets/armatures/*.json "$dir/" ;;
    asset_manifest) cp "$root"/assets/manifest/*.json "$dir/" ;;
    profile | host_options | more_games | designer_edits) cp "$root/fuzz/seeds/$target/"* "$dir/" ;;
  esac
}

for target in "${targets[@]}"; do
  seed "$target"
  mkdir -p "$build/findings/$target"
  limit=(-max_total_time="$seconds")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
  echo "fuzz_$target: ${FUZZ_RUNS:-$seconds s}" >&2
  (cd "$build/findings/$target" &&
    "$build/fuzz/fuzz_$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target/" "$build/corpus/$target")
done
