#!/bin/sh
# run.sh CLI DATA FOLDER WORK: saving onto a full file system. In a user and
# mount namespace of its own, a small tmpfs holds the opened picture and
# little room besides; Save after an effect must fail with the system's
# reason, leave the old file as it was and no temporary file, and keep the
# document modified. Skipped (status 77) where no such namespace is allowed.
set -eu
CLI=$1 DATA=$2 FOLDER=$3 WORK=$4
rm -rf "$WORK"
mkdir -p "$WORK/settings" "$WORK/disk"
cd "$WORK"
if ! unshare -rm sh -c "mount -t tmpfs -o size=256k tmpfs '$WORK/disk'" 2>/dev/null; then
  echo "skipped: this system allows no user mount namespace for a small tmpfs"
  exit 77
fi
export LUMETTA_SETTINGS="$WORK/settings" XDG_CONFIG_HOME="$WORK/config"
export XDG_STATE_HOME="$WORK/state" FOLDER WORK CLI
printf 'open "%s"\nwrite-main picture.bmp\n' "$DATA/Prev/Effects/Tradic/05.jpg" >picture.script
sed "s#@WORK@#$WORK#g" "$FOLDER/save.script" >save.script
unshare -rm sh -eu -c '
  mount -t tmpfs -o size=256k tmpfs "$WORK/disk"
  "$CLI" picture.script >/dev/null
  cp picture.bmp disk/picture.bmp
  # The rest of the room taken, less than the picture is left.
  head -c 10M /dev/zero >disk/filler 2>/dev/null || true
  "$CLI" save.script >output.txt 2>errors.txt
  cmp picture.bmp disk/picture.bmp
  echo "files on the disk: $(ls -A disk | tr "\n" " ")" >>output.txt
'
sed "s#$WORK#@WORK@#g" output.txt >output.cleaned.txt
diff -u "$FOLDER/output.expected" output.cleaned.txt
