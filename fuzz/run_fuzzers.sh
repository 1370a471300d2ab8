#!/bin/sh
# Builds the libFuzzer targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for SECONDS (default 120) from a
# corpus of small valid pictures, or until RUNS executions when RUNS is set.
# Usage: [RUNS=N] fuzz/run_fuzzers.sh [SECONDS] [TARGET...]
# The default targets are the readers; metafile_render_fuzz (the players and
# the Qt renderer together) must be named, and is built with the GUI on.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-120}
[ $# -gt 0 ] && shift
targets=${*:-"bmp_fuzz jpeg_fuzz jpeg_metadata_fuzz png_fuzz gif_fuzz ico_fuzz emf_fuzz wmf_fuzz webp_fuzz tiff_fuzz ini_fuzz project_file_fuzz"}
gui=OFF
build="$root/build-fuzz"
case " $targets " in *" metafile_render_fuzz "*) gui=ON build="$root/build-fuzz-gui" ;; esac
CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMETTA_FUZZ=ON -DLUMETTA_GUI=$gui \
  -DLUMETTA_TESTS=OFF -DLUMETTA_BENCH=OFF >/dev/null
ninja -C "$build" -j2 make_fuzz_seeds $targets
"$build/bin/make_fuzz_seeds" "$build/corpus"
# The render target takes a first byte choosing EMF (even) or WMF (odd).
mkdir -p "$build/corpus/metafile_render_fuzz"
for f in "$build"/corpus/emf_fuzz/*; do { printf '\000'; cat "$f"; } >"$build/corpus/metafile_render_fuzz/e_${f##*/}"; done
for f in "$build"/corpus/wmf_fuzz/*; do { printf '\001'; cat "$f"; } >"$build/corpus/metafile_render_fuzz/w_${f##*/}"; done
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp"
export QT_QPA_PLATFORM=offscreen
for target in $targets; do
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  echo "== $target, $seconds s"
  "$build/bin/$target" "$build/corpus/$target" -max_total_time="$seconds" ${RUNS:+-runs="$RUNS"} -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -timeout=20 -artifact_prefix="$build/findings/$target/" -print_final_stats=1 2>&1 |
    grep -E "^(#[0-9]+ *DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)" || true
done
