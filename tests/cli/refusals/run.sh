#!/bin/sh
# run.sh CLI DATA FOLDER WORK: each case of FOLDER/cases.script (cases are
# separated by "---" lines, each opening with a comment that names it) runs
# as a script of its own. Every case's comment, output and exit status
# together must equal FOLDER/output.expected.
set -eu
CLI=$1 DATA=$2 FOLDER=$3 WORK=$4
rm -rf "$WORK"
mkdir -p "$WORK/settings"
cd "$WORK"
export LUMETTA_SETTINGS="$WORK/settings" XDG_CONFIG_HOME="$WORK/config"
export XDG_STATE_HOME="$WORK/state"

sed "s#@DATA@#$DATA#g" "$FOLDER/cases.script" |
  awk '/^---$/ { n++; next } { print > sprintf("case%02d.script", n) }'
for script in case*.script; do
  head -n 1 "$script"
  status=0
  "$CLI" "$script" >case.txt 2>>errors.txt || status=$?
  sed "s#$DATA#@DATA@#g" case.txt
  echo "exit $status"
done >output.txt
diff -u "$FOLDER/output.expected" output.txt
