#!/usr/bin/env bash
# Lists, for each pixel filter source, the loops GCC vectorised and with
# which vector width (one line per loop and clone: 16 bytes is the x86-64
# baseline, 32 the AVX2 clone, 64 the AVX-512 clone), from the compiler's own
# report rather than from a guess. Hot loops missing here are scalar.
#
#   bench/vectorisation_report.sh [CXX]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cxx=${1:-g++}
for source in "$root"/src/core/effects/filters/*.cpp; do
  name=$(basename "$source")
  echo "== $name"
  "$cxx" -std=c++20 -O3 -I"$root/src" -c "$source" -o /dev/null -fopt-info-vec-optimized 2>&1 |
    grep -F "$name:" | grep "loop vectorized" |
    sed -E 's|.*/([^/]+):([0-9]+):[0-9]+: optimized: loop vectorized using ([0-9]+) byte vectors|\1 line \2: \3-byte vectors|' |
    sort | uniq -c | sed 's/^/  /' || echo "  (no loop vectorised)"
done
