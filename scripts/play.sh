#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Cache entries keyed by paths relative to the clone, so any clone reuses them.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAD_TESTS=OFF >/dev/null
cmake --build "$root/build"
# The game finds its data beside itself, so it starts in the caller's folder,
# where relative paths given to it (such as -screenshot) belong.
exec "$root/build/bin/nonograms" "$@"
