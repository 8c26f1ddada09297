#!/bin/sh
# Prints the benchmark figures: handler costs, start-up and memory against the
# toolkit floors on Linux and under Wine, and the programs' sizes.
set -eu
cd "$(dirname "$0")/.."
linux=build/linux

export E2E_XPROBE="$PWD/$linux/tests/e2e/xprobe"
export E2E_SOURCE_DIR="$PWD"
export E2E_ARTEFACTS="$PWD/$linux/artefacts"

echo "== Handler cost (fake platform)"
"$linux/bench/handlers_bench" --benchmark_min_time=0.2

echo "== First complete frame and memory"
/usr/bin/python3 bench/first_frame.py linux 7
sh scripts/prepare-wine.sh
/usr/bin/python3 bench/first_frame.py wine 7

echo "== Program sizes"
stripped=$(mktemp)
strip -o "$stripped" "$linux/mirelta"
printf 'build/linux/mirelta, stripped: %s bytes\n' "$(stat -c %s "$stripped")"
rm -f "$stripped"
printf 'build/windows/Mirelta.exe:     %s bytes\n' "$(stat -c %s build/windows/Mirelta.exe)"
