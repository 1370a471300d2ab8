#!/usr/bin/env bash
# Whole-process time and peak memory of opening a 24-megapixel JPEG and
# saving it as JPEG through lumetta-cli, with and without an Invert between,
# beside the libvips command-line tool doing the same (both decode and encode
# with libjpeg-turbo). Start-up is counted on both sides. Each figure is the
# median of $RUNS runs, ours and the peer's taken in turn.
#
#   bench/end_to_end.sh                       # uses build/bin/lumetta-cli
#   LUMETTA_CLI=path/to/lumetta-cli RUNS=9 bench/end_to_end.sh [PHOTO.jpg]
#
# Needs the vips tool (Debian: libvips-tools) and GNU time.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${LUMETTA_CLI:-$root/build/bin/lumetta-cli}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

photo=${1:-}
if [ -z "$photo" ]; then
  # The benchmarks' photo-like picture, so every run of this script reads
  # the same kind of JPEG.
  bench=${BENCH_FILTERS:-$root/build/bin/bench_filters}
  "$bench" --write-photo="$work/photo.ppm" >/dev/null
  vips copy "$work/photo.ppm" "$work/photo.jpg[Q=90]"
  photo=$work/photo.jpg
fi

cat >"$work/open_save.lum" <<SCRIPT
open "$photo"
answer save "$work/ours" 2
click "File>Save As..."
click TCompress.Button1
SCRIPT
{
  echo "open \"$photo\""
  echo 'set EFBox "Traditional Effects"'
  echo 'dblclick Prev 5'
  echo 'click APP'
  tail -n 3 "$work/open_save.lum"
} >"$work/open_invert_save.lum"

# Prints "wall-seconds peak-KiB" of one run of the command.
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1
  cat "$work/time"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

row() {
  local name=$1 ours_script=$2
  shift 2
  : >"$work/ours.txt"
  : >"$work/peer.txt"
  for _ in $(seq "$runs"); do
    measure "$cli" "$work/$ours_script" >>"$work/ours.txt"
    measure "$@" >>"$work/peer.txt"
  done
  local ow op pw pp
  ow=$(cut -d' ' -f1 "$work/ours.txt" | median)
  op=$(cut -d' ' -f2 "$work/ours.txt" | median)
  pw=$(cut -d' ' -f1 "$work/peer.txt" | median)
  pp=$(cut -d' ' -f2 "$work/peer.txt" | median)
  printf '| %s | %s | %d | %s | %d | %.2f |\n' "$name" "$ow" $((op / 1024)) "$pw" $((pp / 1024)) \
    "$(echo "$ow / $pw" | bc -l)"
}

echo "| command | ours s | ours peak MiB | vips s | vips peak MiB | time ratio |"
echo "|---|---|---|---|---|---|"
row "open, save JPEG" open_save.lum vips copy "$photo" "$work/peer.jpg[Q=70]"
row "open, invert, save JPEG" open_invert_save.lum vips invert "$photo" "$work/peer.jpg[Q=70]"
