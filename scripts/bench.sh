#!/usr/bin/env bash
# Builds the benchmarks and runs them under Wine on each width this machine runs:
# the toolkit (a toast made, laid out and painted), the host (the road of an alert,
# counter changes, a check's inputs) and runs of the DLL (cold start, where a first
# run's time goes, memory over 1,000 alerts). Each prints its figures beside a floor
# or a second run measured in the same run. Figures under Wine move with the
# machine's load, which is printed before each benchmark: run it on a quiet machine
# for the figures the README shows.
# Usage: scripts/bench.sh [PRESET...]   (mingw64, and mingw where 32-bit programs run)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh

presets=("$@")
if [ ${#presets[@]} -eq 0 ]; then
  presets=(mingw64)
  if [ -n "$KXUA_WINE32" ]; then presets+=(mingw); fi
fi

load() { echo "load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"; }

for preset in "${presets[@]}"; do
  case "$preset" in
    mingw64) wine=$KXUA_WINE64 ;;
    mingw) wine=$KXUA_WINE32 ;;
    *) echo "bench: no benchmarks for the preset $preset" >&2; exit 1 ;;
  esac
  if [ -z "$wine" ]; then
    echo "bench: this machine runs no 32-bit programs, so $preset cannot run" >&2
    exit 1
  fi
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target kxua_toolkit_bench kxua_host_bench kxua_run_bench
  for bench in toolkit host run; do
    echo "=== $preset: kxua_${bench}_bench ($(load))"
    "$wine" "build/$preset/tests/wine/kxua_${bench}_bench.exe"
  done
done
echo "=== done ($(load))"
