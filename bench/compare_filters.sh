#!/usr/bin/env bash
# Times the pixel filters against the fastest other tool that has an
# equivalent, on the same 24-megapixel photo-like picture, and prints one
# table. libvips where it has one, ImageMagick otherwise; each at its default
# thread count. The other tools are timed as whole commands on their own
# uncompressed formats (.v, .mpc), less the median of a bare copy in the same
# format, so that reading and writing the picture stays out of the figures;
# ours are timed inside one process by bench_filters.
#
#   bench/compare_filters.sh            # builds bench_filters in build-bench/
#   BENCH_FILTERS=path/to/bench_filters RUNS=7 bench/compare_filters.sh
#
# Installs imagemagick and libvips-tools with apt-get when they are missing;
# the project's build never needs them.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

install_peers() {
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq imagemagick libvips-tools >/dev/null
}
magick=/usr/bin/convert-im6.q16
command -v vips >/dev/null && [ -x "$magick" ] || install_peers

bench=${BENCH_FILTERS:-}
if [ -z "$bench" ]; then
  cmake -S "$root" -B "$root/build-bench" -G Ninja -DLUMETTA_GUI=OFF -DLUMETTA_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  ninja -C "$root/build-bench" -j2 bench_filters >/dev/null
  bench=$root/build-bench/bin/bench_filters
fi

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

cd "$work"
echo "preparing the picture and the peers' inputs..." >&2
"$bench" --write-photo=photo.ppm
vips copy photo.ppm photo.v
"$magick" photo.ppm photo.mpc
vips subsample photo.v small.v 60 60
# Posterize with step 53 as a lookup table: 53 * rint(i / 53), clipped.
vips identity id.v
vips linear id.v lut_a.v 0.018867924528301886 0
vips round lut_a.v lut_b.v rint
vips linear lut_b.v lut_c.v 53 0
vips cast lut_c.v lut.v uchar
# Blur at distance 2: the mean of the four pixels two rows and columns away.
printf '5 5 4 0\n1 0 0 0 1\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n1 0 0 0 1\n' >blur2.mat
# Sharpen with strength 5: 5 c - 0.8 * (the cross of five) = (21 c - 4 * neighbours) / 5.
printf '3 3 5 0\n0 -4 0\n-4 21 -4\n0 -4 0\n' >sharpen.mat
# Displacement by (0, 5), as a map of blue 0 gives.
vips xyz xy.v 6000 4000
vips linear xy.v index.v "1 1" "0 5"

# Median wall-clock milliseconds of a command over $runs runs, after one
# warm-up run.
median_ms() {
  "$@" >/dev/null 2>&1
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{t[NR] = $1} END {printf "%.1f", t[int((NR + 1) / 2)] / 1000}'
}

echo "timing bare copies..." >&2
vips_copy=$(median_ms vips copy photo.v out.v)
vips_small_copy=$(median_ms vips copy small.v out_small.v)
magick_copy=$(median_ms "$magick" photo.mpc out.mpc)

# peer NAME BASELINE COMMAND...: the command's median less the baseline.
declare -A peer_ms peer_what
peer() {
  local name=$1 baseline=$2
  shift 2
  local total
  total=$(median_ms "$@")
  peer_ms[$name]=$(awk -v t="$total" -v b="$baseline" 'BEGIN {printf "%.1f", t - b}')
}

echo "timing the peers ($runs runs each)..." >&2
peer Invert "$vips_copy" vips invert photo.v out.v
peer_what[Invert]="vips invert"
peer Posterize "$vips_copy" vips maplut photo.v out.v lut.v
peer_what[Posterize]="vips maplut (step-53 table)"
peer ColorNoise "$magick_copy" "$magick" photo.mpc -attenuate 1 +noise Uniform out.mpc
peer_what[ColorNoise]="magick +noise Uniform"
peer_ms[MonoNoise]=${peer_ms[ColorNoise]}
peer_what[MonoNoise]="magick +noise Uniform"
subsample=$(median_ms vips subsample photo.v out_small.v 60 60)
zoom=$(median_ms vips zoom small.v out.v 60 60)
peer_ms[Mosaic]=$(awk -v s="$subsample" -v z="$zoom" -v sc="$vips_small_copy" -v c="$vips_copy" \
  'BEGIN {printf "%.1f", (s - sc) + (z - c)}')
peer_what[Mosaic]="vips subsample + zoom 60"
peer Blur "$vips_copy" vips conv photo.v out.v blur2.mat --precision integer
peer_what[Blur]="vips conv (same 4 taps)"
peer RepeatBlur "$vips_copy" vips gaussblur photo.v out.v 6 --precision integer
peer_what[RepeatBlur]="vips gaussblur sigma 6"
peer Spray "$magick_copy" "$magick" photo.mpc -spread 15 out.mpc
peer_what[Spray]="magick -spread 15"
peer FishEye "$magick_copy" "$magick" photo.mpc -implode -0.5 out.mpc
peer_what[FishEye]="magick -implode -0.5"
peer Swirl "$magick_copy" "$magick" photo.mpc -swirl 90 out.mpc
peer_what[Swirl]="magick -swirl 90"
peer Wave "$magick_copy" "$magick" photo.mpc -wave 10x40 out.mpc
peer_what[Wave]="magick -wave 10x40"
peer Zigzag "$magick_copy" "$magick" photo.mpc -wave 20x80 out.mpc
peer_what[Zigzag]="magick -wave 20x80"
peer DisplaceByMap "$vips_copy" vips mapim photo.v out.v index.v --interpolate nearest
peer_what[DisplaceByMap]="vips mapim nearest"
peer SharpenConv "$vips_copy" vips conv photo.v out.v sharpen.mat --precision integer
peer SharpenPicture "$vips_copy" vips sharpen photo.v out.v
# The faster of vips's two equivalents is the one to beat.
if awk -v a="${peer_ms[SharpenConv]}" -v b="${peer_ms[SharpenPicture]}" 'BEGIN {exit !(a < b)}'; then
  peer_ms[SharpenPicture]=${peer_ms[SharpenConv]}
  peer_what[SharpenPicture]="vips conv (same cross)"
else
  peer_what[SharpenPicture]="vips sharpen"
fi

echo "timing ours..." >&2
"$bench" --benchmark_format=csv --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true 2>/dev/null >ours.csv

vips_threads=$(nproc)
magick_threads=$("$magick" -list resource | awk '/Thread/ {print $2}')

awk -F, -v vt="$vips_threads" -v mt="$magick_threads" -v copy_v="$vips_copy" \
  -v copy_m="$magick_copy" -v runs="$runs" "$(
    for name in "${!peer_ms[@]}"; do
      printf 'BEGIN {peer["%s"] = %s; what["%s"] = "%s"}\n' "$name" "${peer_ms[$name]}" \
        "$name" "${peer_what[$name]:-}"
    done
  )"'
  { gsub(/"/, "") }
  NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
  {
    split($1, part, "/")
    if (part[2] != "real_time_median") next
    name = substr(part[1], 4)
    ms[name] = $col["real_time"]
    threads[name] = $col["threads"]
    order[++n] = name
  }
  END {
    printf "24-megapixel picture (6000 x 4000), median of %d runs; peers less a bare copy (vips %.0f ms, magick %.0f ms)\n\n", runs, copy_v, copy_m
    printf "%-15s %10s %4s  %-28s %10s %4s %9s %9s\n", "routine", "ours ms", "thr", "peer", "peer ms", "thr", "peer/ours", "x memcpy"
    for (i = 1; i <= n; i++) {
      r = order[i]
      if (r == "Memcpy") continue
      per_pixel = (r == "Invert" || r == "Posterize" || r == "ColorNoise" || r == "MonoNoise" || r == "Mosaic")
      pt = (what[r] ~ /^vips/) ? vt : mt
      printf "%-15s %10.1f %4d  %-28s %10.1f %4d %9.1f %9s\n", r, ms[r], threads[r], what[r], peer[r], pt, peer[r] / ms[r], per_pixel ? sprintf("%.2f", ms[r] / ms["Memcpy"]) : ""
    }
    printf "\nmemcpy of the picture: %.1f ms (1 thread)\n", ms["Memcpy"]
  }' ours.csv
