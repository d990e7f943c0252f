#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it on the sample game data.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -G Ninja -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DPL_TESTS=OFF
cmake --build build/play
exec build/play/game/pale_lantern "$@"
