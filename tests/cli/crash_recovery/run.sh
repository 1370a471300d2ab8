#!/bin/sh
# run.sh CLI DATA FOLDER WORK: the first run applies an effect, lets the
# timers keep its work and is killed (SIGKILL, as a crash gives no chance to
# clean up); a second run with the same state folder is offered the work and
# restores it. Their output together must equal FOLDER/output.expected, and
# the picture restored must be the picture killed.
set -eu
CLI=$1 DATA=$2 FOLDER=$3 WORK=$4
rm -rf "$WORK"
mkdir -p "$WORK/settings"
cd "$WORK"
export LUMETTA_SETTINGS="$WORK/settings" XDG_CONFIG_HOME="$WORK/config"
export XDG_STATE_HOME="$WORK/state" TZ=UTC

mkfifo script.fifo
"$CLI" - <script.fifo >killed.txt 2>killed.err &
pid=$!
# Held open, so that the first run waits for more lines instead of ending.
exec 3>script.fifo
sed "s#@DATA@#$DATA#g" "$FOLDER/killed.script" >&3
tries=0
until grep -q '^ready$' killed.txt 2>/dev/null; do
  tries=$((tries + 1))
  if [ $tries -gt 600 ] || ! kill -0 $pid 2>/dev/null; then
    kill -9 $pid 2>/dev/null || true
    echo "the first run never got ready:"
    cat killed.txt
    exit 1
  fi
  sleep 0.1
done
kill -9 $pid
wait $pid || true
exec 3>&-

# The question names when the work was kept: a fixed time makes it comparable.
touch -d '2026-01-02 03:04:00' state/lumetta/*.kvr
sed "s#@DATA@#$DATA#g" "$FOLDER/restore.script" >restore.script
"$CLI" restore.script >restored.txt 2>restored.err
echo "left in the state folder: $(ls state/lumetta | wc -l)" >>restored.txt

cat killed.txt restored.txt | sed "s#$DATA#@DATA@#g" >output.txt
diff -u "$FOLDER/output.expected" output.txt
# The effect changed the picture, and the restored picture is the changed one.
! cmp -s opened.bmp killed.bmp
cmp killed.bmp restored.bmp
