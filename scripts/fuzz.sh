#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and runs one.
# Usage: scripts/fuzz.sh <target> [seconds]   (targets: ls fuzz/*.cpp)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
target=${1:?usage: scripts/fuzz.sh <target> [seconds]}
seconds=${2:-60}
CC=clang CXX=clang++ cmake -G Ninja -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPL_TESTS=OFF -DPL_FUZZ=ON
cmake --build build/fuzz --target "fuzz_${target}"
mkdir -p "build/fuzz/corpus/${target}"
seeds="fuzz/corpus/${target}"
args=("build/fuzz/corpus/${target}")
[ -d "$seeds" ] && args+=("$seeds")
"build/fuzz/fuzz/fuzz_${target}" -max_total_time="${seconds}" "${args[@]}"
