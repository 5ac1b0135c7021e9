#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test: the unit and
# integration tests under AddressSanitizer and UBSan, a short run of each fuzz
# target, a build of the play configuration with its benchmarks, the check of
# that build installed, and a short soak of it (levels played on and on by the
# automatic player, its memory watched).
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
# Cache entries keyed by paths relative to the clone, so any clone reuses them.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
bash scripts/setup.sh
jobs=$(nproc)
fuzz_seconds=${KAD_FUZZ_SECONDS:-5}
soak_seconds=${KAD_SOAK_SECONDS:-60}

echo "== house style (clang-format)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== test build (ASan + UBSan)"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKAD_SANITIZE=ON -DKAD_WERROR=ON -DKAD_BENCH=OFF >/dev/null
cmake --build build-test -j "$jobs"

echo "== play build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAD_TESTS=OFF -DKAD_WERROR=ON >/dev/null
cmake --build build -j "$jobs"

echo "== fuzz build (clang, libFuzzer)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKAD_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs"

echo "== fuzz targets, ${fuzz_seconds}s each"
bash fuzz/run.sh build-fuzz "$fuzz_seconds"

echo "== tests"
(cd build-test && ctest --output-on-failure -j "$jobs")

echo "== install check (play build)"
bash scripts/install-check.sh build

echo "== soak, ${soak_seconds}s (play build)"
bash scripts/soak.sh "$soak_seconds" build/bin/nonograms
