#!/usr/bin/env bash
# Checks that every tracked C++ file is laid out as .clang-format says, with the
# clang-format that scripts/setup.sh installs (Debian's). Prints the files that are
# not formatted and exits with 1 when there is any; changes nothing.
#   ./scripts/format_check.sh              every tracked .cpp and .h file
#   ./scripts/format_check.sh FILE...      only these files (e.g. the changed ones)
# Format a file with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."

CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"
if ! command -v "$CLANG_FORMAT" >/dev/null 2>&1; then
  echo "format_check: $CLANG_FORMAT not found (./scripts/setup.sh installs it)" >&2
  exit 2
fi

# A .clang-format this clang-format cannot read would pass every file unchecked.
if ! "$CLANG_FORMAT" --style=file --dump-config >/dev/null; then
  echo "format_check: $CLANG_FORMAT cannot read .clang-format" >&2
  exit 2
fi

files=()
if [ $# -gt 0 ]; then
  for f in "$@"; do [ -f "$f" ] && files+=("$f"); done
else
  while IFS= read -r -d '' f; do files+=("$f"); done < <(git ls-files -z '*.cpp' '*.h')
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "format_check: no files to check"
  exit 0
fi

# One clang-format per batch of files, four at a time, each batch naming the files
# it finds unformatted on a line of its own (grep --line-buffered, so the batches'
# lines never interleave). clang-format reports a file that would change as
# "<file>:<line>:<column>: error: code should be clang-formatted".
# shellcheck disable=SC2016
unformatted=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 64 -P 4 sh -c '"$0" --style=file --dry-run -Werror "$@" 2>&1 |
    sed -n "s/^\(.*\):[0-9][0-9]*:[0-9][0-9]*: error: code should be clang-formatted.*/\1/p" |
    sort -u | grep --line-buffered . || true' "$CLANG_FORMAT" | sort -u)
if [ -n "$unformatted" ]; then
  count=$(printf '%s\n' "$unformatted" | wc -l)
  echo "format_check: $count of ${#files[@]} files are not formatted (clang-format -i FILE):" >&2
  printf '  %s\n' $unformatted >&2
  exit 1
fi
echo "format_check: ${#files[@]} files formatted"
