#!/usr/bin/env bash
# A long unattended run of the game: one start of the game plays every pack
# level in turn with "-autoplay all" (profiles, packs, windows and saves all
# in use), headless on a virtual X server, over and over until SECONDS have passed; then it is asked
# to close, as the desktop asks it. The resident memory is sampled every
# second into a CSV.
#
# Prints the memory at the start (once the first level plays), after the
# first full pass over the levels, at the end, and the peak, and the levels
# won. Fails (status 1) on a "load error:" trace line, a level lost or left
# unwon, the game ending with a non-zero status or a crash, or memory at the
# end above the first pass's by more than 8 MB or 5 %, whichever is larger.
# A run too short for a full pass says so and leaves memory growth unchecked.
#
# Usage: soak.sh [SECONDS] [GAME] [OUT_FOLDER]
#   SECONDS defaults to 1800, GAME to build/bin/nonograms, OUT_FOLDER (the
#   trace, the CSV and the game's standard error) to a new temporary folder.
set -euo pipefail
seconds="${1:-1800}"
game="$(realpath "${2:-$(dirname "$0")/../build/bin/nonograms}")"
out="${3:-$(mktemp -d /tmp/nonograms-soak.XXXXXX)}"
mkdir -p "$out"
out="$(realpath "$out")"
[[ -x "$game" ]] || { echo "no game at $game: build it first" >&2; exit 2; }
[[ "$seconds" =~ ^[0-9]+$ && "$seconds" -gt 0 ]] || { echo "SECONDS must be a positive number" >&2; exit 2; }

first_level="pack01:1"
user="$(mktemp -d)"
trace="$out/trace.txt"
csv="$out/memory.csv"
cleanup() {
  if [[ -n "${pid:-}" ]] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fi
  if [[ -n "${xvfb:-}" ]]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$user"
}
trap cleanup EXIT

# Headless on a virtual X server: SDL's offscreen driver on Mesa grows by
# megabytes a second whatever is drawn (the engine's bare test scene too),
# which would drown the game's own memory; under Xvfb it stays flat.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$user/display" 2>"$out/xvfb.txt" &
xvfb=$!
for ((i = 0; i < 100; ++i)); do
  [[ -s "$user/display" ]] && break
  sleep 0.1
done
[[ -s "$user/display" ]] || { echo "Xvfb did not start (see $out/xvfb.txt)" >&2; exit 2; }

# From the temporary folder, so nothing the game writes lands in the caller's.
cd "$user"
DISPLAY=":$(cat "$user/display")" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 \
  XDG_DATA_HOME="$user" "$game" -trace -seed 1 -level "$first_level" -autoplay all >"$trace" 2>"$out/stderr.txt" &
pid=$!

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true; }
count() { grep -c "$1" "$trace" || true; }

echo "seconds,rss_kb,levels_won" >"$csv"
start_kb="" pass_kb="" end_kb="" peak_kb=0 pass_levels=0
SECONDS=0
while ((SECONDS < seconds)); do
  sleep 1
  kb="$(rss_kb)"
  [[ -n "$kb" ]] || break  # the game has ended by itself
  won="$(count '^level won: ')"
  echo "$SECONDS,$kb,$won" >>"$csv"
  if ((kb > peak_kb)); then peak_kb=$kb; fi
  if [[ -z "$start_kb" && "$(count '^level started: ')" -gt 0 ]]; then start_kb=$kb; fi
  # The first level starting again opens the second pass.
  if [[ -z "$pass_kb" && "$(count "^level started: $first_level\$")" -ge 2 ]]; then
    pass_kb=$kb
    pass_levels=$won
  fi
  end_kb=$kb
done

# Asked to close as a desktop asks; a game that will not close is stopped.
status=0
if kill -0 "$pid" 2>/dev/null; then
  kill -TERM "$pid"
  for ((i = 0; i < 60; ++i)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the game did not close within 60 s of being asked" >&2
    kill -KILL "$pid"
  fi
fi
wait "$pid" || status=$?
pid=""

mb() { [[ -n "$1" ]] && awk -v kb="$1" 'BEGIN { printf "%.1f MB", kb / 1024 }' || echo "not reached"; }
won="$(count '^level won: ')"
echo "soak: ${seconds} s of $game, output in $out"
echo "memory at start:        $(mb "$start_kb")"
echo "after the first pass:   $(mb "$pass_kb")${pass_kb:+ ($pass_levels levels)}"
echo "at the end:             $(mb "$end_kb")"
echo "peak:                   $(mb "$peak_kb")"
echo "levels won:             $won of $(count '^level started: ') started"

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
((status == 0)) || fail "the game ended with status $status (see $out/stderr.txt)"
grep -q "^load error:" "$trace" && fail "$(grep -m1 '^load error:' "$trace")"
grep -q "^level lost:" "$trace" && fail "$(grep -m1 '^level lost:' "$trace")"
((won > 0)) || fail "no level was won"
# Every level started but the one in play at the end was won before the next.
unwon="$(awk '/^level started: / { if (open != "") print open; open = $3 }
              /^level won: / { if ($3 == open) open = "" }' "$trace")"
[[ -z "$unwon" ]] || fail "levels started and not won: $(echo $unwon)"
if [[ -n "$pass_kb" ]]; then
  limit=$((pass_kb + (pass_kb / 20 > 8192 ? pass_kb / 20 : 8192)))
  ((end_kb <= limit)) || fail "memory grew after the first pass: $(mb "$pass_kb") to $(mb "$end_kb")"
else
  echo "the run ended before a full pass: memory growth not checked"
fi
exit $failed
