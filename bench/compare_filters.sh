#!/usr/bin/env bash
# Times the pixel filters against the fastest other library that has an
# equivalent, on the same 24-megapixel photo-like picture, and prints one
# table: libvips where it has one, ImageMagick otherwise, each at its default
# thread count. Both sides are timed inside their own process with the
# picture already in memory (ours by bench_filters, the peers by
# bench/peers/time_peers.cpp), so no file reading, writing or start-up is
# counted. The machines this runs on are shared: each figure is the fastest
# of $RUNS runs, and each routine is timed right before its peer.
#
#   bench/compare_filters.sh            # builds bench_filters in build-bench/
#   BENCH_FILTERS=path/to/bench_filters RUNS=7 bench/compare_filters.sh
#
# Installs the peers' development packages with apt-get when they are
# missing; the project's build never needs them.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! pkg-config --exists vips-cpp Magick++ 2>/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq libvips-dev libmagick++-dev >/dev/null
fi

bench=${BENCH_FILTERS:-}
if [ -z "$bench" ]; then
  cmake -S "$root" -B "$root/build-bench" -G Ninja -DLUMETTA_GUI=OFF -DLUMETTA_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  ninja -C "$root/build-bench" -j2 bench_filters >/dev/null
  bench=$root/build-bench/bin/bench_filters
fi
peers=$work/time_peers
# shellcheck disable=SC2046
g++ -std=c++17 -O2 "$root/bench/peers/time_peers.cpp" -o "$peers" \
  $(pkg-config --cflags --libs vips-cpp Magick++)

# ImageMagick's distribution policy caps memory at 256 MiB, which pushes a
# 24-megapixel picture to its disk cache; give it room as a user would.
cat >"$work/policy.xml" <<'POLICY'
<policymap>
  <policy domain="resource" name="memory" value="8GiB"/>
  <policy domain="resource" name="map" value="16GiB"/>
  <policy domain="resource" name="area" value="4GP"/>
  <policy domain="resource" name="disk" value="16GiB"/>
</policymap>
POLICY
export MAGICK_CONFIGURE_PATH=$work

"$bench" --write-photo="$work/photo.ppm"

# ours NAME: "milliseconds threads", the fastest of $runs timings in bench_filters.
ours() {
  "$bench" --benchmark_filter="^BM_$1/" --benchmark_repetitions="$runs" \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '{gsub(/"/, "")} NR == 1 {for (i = 1; i <= NF; i++) col[$i] = i; next}
      $1 !~ /_(mean|median|stddev|cv)$/ {
        if (best == "" || $col["real_time"] < best) best = $col["real_time"]
        threads = $col["threads"]
      }
      END {printf "%.1f %d", best, threads}'
}

# peer OPERATION: "milliseconds threads" from the peers' timer.
peer() { "$peers" "$work/photo.ppm" "$runs" "$1" | awk '{print $2, $3}'; }

rows=()
# compare NAME DESCRIPTION OPERATION: one row of the table.
compare() {
  local our their
  our=$(ours "$1")
  their=$(peer "$3")
  rows+=("$1 $our $their|$2")
  echo "  $1: ours ${our% *} ms, $2 ${their% *} ms" >&2
}

echo "timing ($runs runs each)..." >&2
memcpy=$(ours Memcpy)
compare Invert "vips invert" vips-invert
compare Posterize "vips maplut (step-53 table)" vips-maplut
compare ColorNoise "magick +noise Uniform" magick-noise
compare MonoNoise "magick +noise Uniform" magick-noise
compare Mosaic "vips subsample + zoom 60" vips-subsample-zoom
compare Blur "vips conv (same 4 taps)" vips-conv-blur
compare RepeatBlur "vips gaussblur sigma 6" vips-gaussblur
compare Spray "magick -spread 15" magick-spread
compare FishEye "magick -implode -0.5" magick-implode
compare Swirl "magick -swirl 90" magick-swirl
compare Wave "magick -wave 10x40" magick-wave
compare Zigzag "magick -wave 20x80" magick-wave-20
compare DisplaceByMap "vips mapim nearest" vips-mapim
compare ResampleNearest "vips resize 0.5 nearest" vips-resize-nearest
compare ResampleBilinear "vips resize 0.5 linear" vips-resize-linear
compare ResampleSpline "vips resize 0.5 cubic" vips-resize-cubic
# vips similarity is the bilinear turn about the centre, as ours.
compare Rotate45 "vips similarity 45 bilinear" vips-rotate-45
compare PerspectiveTemplate "vips mapim bilinear (same perspective)" vips-mapim-perspective
compare PerspectiveTemplate "magick -distort Perspective" magick-perspective
compare ColorBalance "vips maplut (one table)" vips-maplut
# The decoration routines grow or change a fresh copy of the photo each run;
# CopyBitmap is that copy alone.
compare CopyBitmap "vips copy" vips-copy
compare ButtonEffect "magick -raise 120" magick-raise-120
compare DropShadow "vips gaussblur 33, one band" vips-gaussblur-33-mono
compare Glow "vips embed + bandjoin mask" vips-embed-bandjoin
compare MaskAlpha "vips bandjoin resized mask" vips-bandjoin-mask
# The print job's picture: the photo stretched (nearest) onto paper white.
compare PrintPiece "vips resize 1.089 nearest" vips-resize-print
compare GradientDown "vips xyz linear (3 bands)" vips-gradient-down
compare FillHorizontalGradient "vips xyz linear (3 bands)" vips-gradient-across
compare TileBitmapOver "vips replicate 256 tile" vips-replicate
compare PaintGradient "vips resize linear 362 pattern" vips-resize-pattern
# Of vips's two equivalents for sharpening, the faster is the one to beat.
read -r conv_ms _ <<<"$(peer vips-conv-sharpen)"
read -r sharpen_ms _ <<<"$(peer vips-sharpen)"
if awk -v a="$conv_ms" -v b="$sharpen_ms" 'BEGIN {exit !(a < b)}'; then
  compare SharpenPicture "vips conv (same cross)" vips-conv-sharpen
else
  compare SharpenPicture "vips sharpen" vips-sharpen
fi

echo
echo "24-megapixel picture (6000 x 4000), fastest of $runs runs, in memory; thr = threads"
echo
printf '%s\n' "${rows[@]}" | awk -v memcpy="${memcpy% *}" '
  BEGIN {
    printf "%-22s %9s %4s  %-28s %9s %4s %9s %9s\n", "routine", "ours ms", "thr", "peer", "peer ms", "thr", "peer/ours", "x memcpy"
  }
  {
    split($0, halves, "|")
    split(halves[1], f, " ")
    per_pixel = (f[1] == "Invert" || f[1] == "Posterize" || f[1] == "ColorNoise" || f[1] == "MonoNoise" || f[1] == "Mosaic" || f[1] == "ColorBalance" || f[1] == "GradientDown" || f[1] == "FillHorizontalGradient")
    printf "%-22s %9.1f %4d  %-28s %9.1f %4d %9.1f %9s\n", f[1], f[2], f[3], halves[2], f[4], f[5], f[4] / f[2], per_pixel ? sprintf("%.2f", f[2] / memcpy) : ""
  }
  END { printf "\nmemcpy of the picture: %.1f ms (1 thread)\n", memcpy }'
