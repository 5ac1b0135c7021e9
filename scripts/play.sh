#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
# Cache entries keyed by paths relative to the clone, so any clone reuses them.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAD_TESTS=OFF >/dev/null
cmake --build build
# The game finds its data in "Resources" below the folder it starts in.
cd build/bin
exec ./nonograms "$@"
