#!/bin/sh
# The shared library makes visible exactly the exports listed in its map: nothing else, and
# none of them missing.
lib="$1"; map="$2"
allowed=$(sed -n 's/^ *\([A-Za-z][A-Za-z0-9]*;.*\)/\1/p' "$map" | tr ';' '\n' | tr -d ' ' | grep -v '^$')
defined=$(nm -D --defined-only "$lib" | awk '{print $3}')
status=0
for sym in $defined; do
  echo "$allowed" | grep -qx "$sym" || { echo "unexpected export: $sym"; status=1; }
done
for sym in $allowed; do
  echo "$defined" | grep -qx "$sym" || { echo "missing export: $sym"; status=1; }
done
exit $status
