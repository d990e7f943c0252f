#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and runs one.
# Usage: scripts/fuzz.sh <target> [seconds] [libFuzzer options...]   (targets: ls fuzz/*.cpp)
# An input that takes more than a second is reported as a fault (-timeout=1; a later
# -timeout option replaces it). Inputs found are kept in build/fuzz/corpus/<target>;
# copy the ones worth keeping into fuzz/corpus/<target> as seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
target=${1:?usage: scripts/fuzz.sh <target> [seconds] [libFuzzer options...]}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
CC=clang CXX=clang++ cmake -G Ninja -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPL_TESTS=OFF -DPL_FUZZ=ON
cmake --build build/fuzz --target "fuzz_${target}"
mkdir -p "build/fuzz/corpus/${target}"
seeds="fuzz/corpus/${target}"
# AddressSanitizer gives freed memory back to the OS every few seconds; on a busy machine
# that release can stall one run for over a second, which -timeout would blame on the
# input. Keeping the memory leaves the timeout to the inputs themselves.
export ASAN_OPTIONS="allocator_release_to_os_interval_ms=-1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
args=("build/fuzz/corpus/${target}")
[ -d "$seeds" ] && args+=("$seeds")
"build/fuzz/fuzz/fuzz_${target}" -max_total_time="${seconds}" -timeout=1 "$@" "${args[@]}"
