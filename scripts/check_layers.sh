#!/usr/bin/env bash
# The layer fence: fails, naming each file and line, when a source under src/ includes
# a header of a layer above its own (app -> game -> engine -> platform -> runtime), a
# header through a relative path that leaves its folder, or a library header its
# layer may not use: SDL, SDL_mixer, GL, EGL, libepoxy, X11, pugixml and stb in
# src/platform only, Box2D in src/engine only. The build's include folders already
# refuse upward includes; library headers sit on the system include path, so this
# check is what keeps them inside their layer.
#
# Usage: scripts/check_layers.sh [source folder]   (default: src/ of this checkout)
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
src="${src%/}"

find "$src" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inc' \) -print0 |
  xargs -0 -r awk -v root="$src/" '
    BEGIN {
      split("runtime platform engine game app", names, " ")
      for (i in names) rank[names[i]] = i
      failures = 0
    }
    function library(h) {
      if (h ~ /^SDL2\// || h ~ /^SDL(_[A-Za-z0-9_]+)?\.h$/ || h == "begin_code.h" || h == "close_code.h") return "SDL"
      if (h ~ /^(GL|GLES[0-9]*|EGL|KHR|epoxy)\//) return "GL"
      if (h ~ /^X11\//) return "X11"
      if (h == "pugixml.hpp" || h == "pugiconfig.hpp") return "pugixml"
      if (h ~ /^stb\// || h ~ /^stb_[A-Za-z0-9_]+\.h$/) return "stb"
      if (h ~ /^box2d\//) return "Box2D"
      return ""
    }
    function report(message) {
      printf "%s:%d: %s\n", rel, FNR, message > "/dev/stderr"
      failures++
    }
    FNR == 1 {
      rel = substr(FILENAME, length(root) + 1)
      layer = (index(rel, "/") ? substr(rel, 1, index(rel, "/") - 1) : "app")  # src/main.cpp starts the app
    }
    /^[ \t]*#[ \t]*include[ \t]*[<"]/ {
      if (!(layer in rank)) next
      h = $0
      sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", h)
      sub(/[>"].*$/, "", h)
      if (h ~ /^\.\.\// || h ~ /\/\.\.\//) { report("includes \"" h "\" through a path that leaves its folder"); next }
      top = (index(h, "/") ? substr(h, 1, index(h, "/") - 1) : "")
      if (top in rank && rank[top] + 0 > rank[layer] + 0) {
        report("the " layer " layer includes " h " of the " top " layer above it"); next
      }
      lib = library(h)
      home = (lib == "Box2D" ? "engine" : "platform")
      if (lib != "" && layer != home) report("the " layer " layer includes " h " (" lib " belongs to src/" home ")")
    }
    END {
      if (failures) { printf "layer fence: %d include(s) cross a layer boundary\n", failures > "/dev/stderr"; exit 1 }
    }'
echo "layer fence: every include stays within its layer"
