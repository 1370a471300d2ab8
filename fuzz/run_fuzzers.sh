#!/bin/sh
# Builds the libFuzzer targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for SECONDS (default 120) from a
# corpus of small valid pictures. Usage: fuzz/run_fuzzers.sh [SECONDS] [TARGET...]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${1:-120}
[ $# -gt 0 ] && shift
CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMETTA_FUZZ=ON -DLUMETTA_GUI=OFF \
  -DLUMETTA_TESTS=OFF -DLUMETTA_BENCH=OFF >/dev/null
targets=${*:-"bmp_fuzz jpeg_fuzz png_fuzz gif_fuzz ico_fuzz emf_fuzz wmf_fuzz"}
ninja -C "$build" -j2 make_fuzz_seeds $targets
"$build/bin/make_fuzz_seeds" "$build/corpus"
for target in $targets; do
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  echo "== $target, $seconds s"
  "$build/bin/$target" "$build/corpus/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -timeout=20 -artifact_prefix="$build/findings/$target/" -print_final_stats=1 2>&1 |
    grep -E "^(#[0-9]+ *DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)" || true
done
