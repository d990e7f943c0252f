#!/usr/bin/env bash
# The layer fence check: it flags exactly the crossing includes of a probe tree, and
# the project's own sources pass it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../scripts/check_layers.sh"
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT

mkdir -p "$probe"/{runtime,platform/render,engine/models,game/rooms,app}
cat >"$probe/platform/render/Gl.cpp" <<'SRC'
#include <SDL.h>
#include <SDL2/SDL_mixer.h>
#include <epoxy/gl.h>
#include <pugixml.hpp>
#include <X11/Xlib.h>
#include "runtime/Value.h"
#include <box2d/box2d.h>
#include "engine/Engine.h"
SRC
cat >"$probe/engine/models/Body.h" <<'SRC'
#include <box2d/box2d.h>
#include <vector>
#include "platform/display/Sprite.h"
#  include <GL/gl.h>
#include "../../game/rooms/Room.h"
SRC
cat >"$probe/game/rooms/Room.cpp" <<'SRC'
#include <X11/Xlib.h>
#include "engine/Engine.h"
#include <box2d/b2_math.h>
#include "stb_image.h"
#include "app/Universal.h"
SRC
cat >"$probe/runtime/Value.cpp" <<'SRC'
#include "platform/Clock.h"
#include <string>
SRC
cat >"$probe/main.cpp" <<'SRC'
#include "app/ApplicationMain.h"
#include <SDL.h>
SRC

if "$check" "$probe" 2>"$probe/report.txt" >/dev/null; then
  echo "FAIL: the probe tree passed the fence" >&2
  exit 1
fi
expected="platform/render/Gl.cpp:7: the platform layer includes box2d/box2d.h (Box2D belongs to src/engine)
platform/render/Gl.cpp:8: the platform layer includes engine/Engine.h of the engine layer above it
engine/models/Body.h:4: the engine layer includes GL/gl.h (GL belongs to src/platform)
engine/models/Body.h:5: includes \"../../game/rooms/Room.h\" through a path that leaves its folder
game/rooms/Room.cpp:1: the game layer includes X11/Xlib.h (X11 belongs to src/platform)
game/rooms/Room.cpp:3: the game layer includes box2d/b2_math.h (Box2D belongs to src/engine)
game/rooms/Room.cpp:4: the game layer includes stb_image.h (stb belongs to src/platform)
game/rooms/Room.cpp:5: the game layer includes app/Universal.h of the app layer above it
runtime/Value.cpp:1: the runtime layer includes platform/Clock.h of the platform layer above it
main.cpp:2: the app layer includes SDL.h (SDL belongs to src/platform)"
actual="$(grep -v '^layer fence:' "$probe/report.txt" | sort)"
if [[ "$actual" != "$(sort <<<"$expected")" ]]; then
  echo "FAIL: the fence reported" >&2
  echo "$actual" >&2
  echo "instead of" >&2
  sort <<<"$expected" >&2
  exit 1
fi

"$check"
