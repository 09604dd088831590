#!/bin/sh
# The shared library makes visible exactly the exports listed in its map, nothing else.
lib="$1"; map="$2"
allowed=$(sed -n 's/^ *\([A-Za-z][A-Za-z0-9]*;.*\)/\1/p' "$map" | tr ';' '\n' | tr -d ' ' | grep -v '^$')
status=0
for sym in $(nm -D --defined-only "$lib" | awk '{print $3}'); do
  echo "$allowed" | grep -qx "$sym" || { echo "unexpected export: $sym"; status=1; }
done
exit $status
