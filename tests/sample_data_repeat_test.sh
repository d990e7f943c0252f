#!/usr/bin/env bash
# The sample data generator is deterministic: a second run writes every file the
# build's run wrote, byte for byte (the build's folder may hold files of older runs,
# which are not compared).
#
# Usage: sample_data_repeat_test.sh <gen_assets> <the build's data folder>
set -euo pipefail
generator=$1
built=$2
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT

"$generator" "$again" >/dev/null
count=$(find "$again" -type f | wc -l)
[ "$count" -gt 100 ] || { echo "FAIL: the generator wrote only $count files"; exit 1; }
# Files that differ, and files of this run the build's run lacks.
differ=$(diff -rq "$again" "$built" | grep -v "^Only in $built" || true)
if [ -n "$differ" ]; then
  echo "FAIL: files differ from the build's run:"
  echo "$differ" | head -n 10
  exit 1
fi
echo "ok ($count files the same)"
