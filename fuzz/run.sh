#!/usr/bin/env bash
# Runs every fuzz target for a bounded time. Usage: fuzz/run.sh BUILD_DIR [SECONDS]
# Seeds come from fuzz/corpus/NAME when that folder exists; new inputs go to a
# scratch folder so the committed corpus only changes by hand.
set -euo pipefail
build=${1:?build dir}
seconds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/../tests/sanitizers/lsan.supp:print_suppressions=0"
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen
status=0
for target in "$build"/bin/fuzz_*; do
  [[ -x "$target" ]] || continue
  name=${target##*/fuzz_}
  scratch=$(mktemp -d)
  seeds=()
  [[ -d "$here/corpus/$name" ]] && seeds=("$here/corpus/$name")
  echo "fuzz $name: ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=0 "$scratch" "${seeds[@]}" >"$scratch.log" 2>&1; then
    echo "fuzz $name FAILED:"; tail -n 40 "$scratch.log"; status=1
  fi
  rm -rf "$scratch" "$scratch.log"
done
exit $status
