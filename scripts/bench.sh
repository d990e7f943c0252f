#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all (or those matching $1).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -G Ninja -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DPL_TESTS=OFF -DPL_BENCHES=ON
cmake --build build/bench
for b in build/bench/benches/*_bench; do
  "$b" ${1:+--benchmark_filter="$1"}
done
