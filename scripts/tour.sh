#!/bin/sh
# A picture of every screen of the game, from the first start on, for looking
# the screens over after a change: scripts/tour.sh OUT_DIR [GAME_BINARY]
# writes OUT_DIR/NN-screen.png, one game run per screen, headless.
# TOUR_JOBS (default 2) runs that many screens at once.
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 OUT_DIR [GAME_BINARY]" >&2
    exit 2
fi
out=$1
root=$(cd "$(dirname "$0")/.." && pwd)
game=${2:-$root/build/bin/nonograms}
jobs=${TOUR_JOBS:-2}
if [ ! -x "$game" ]; then
    echo "$0: no game at $game (build the nonograms target first)" >&2
    exit 2
fi

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0
# A busy machine loads slowly; a wait fails only when a screen never comes.
export KAD_REPLAY_WAIT_MS="${KAD_REPLAY_WAIT_MS:-300000}"

# The screen's picture is the last frame: each run waits for the trace line
# that says the screen is up, lets its opening animation end, and closes.
settle() {
    printf 'wait %s\nframes 90\nclose\n' "$1"
}

# shot NAME WAIT_TEXT [GAME ARGUMENTS...]: one screen, in a per-user folder of
# its own; screens after the first start share a profile made by -level.
shot() {
    name=$1
    wait_text=$2
    shift 2
    data="$work/$name"
    mkdir -p "$data"
    if [ "$name" != 01-title ] && [ "$name" != 02-name-entry ]; then
        cp -r "$work/profile/." "$data/"
    fi
    replay="$work/$name.replay"
    if [ -f "$root/scripts/tour/$name.replay" ]; then
        cp "$root/scripts/tour/$name.replay" "$replay"
    else
        settle "$wait_text" >"$replay"
    fi
    if ! XDG_DATA_HOME="$data" timeout 600 "$game" -trace -seed 7 -replay "$replay" -screenshot "$out/$name.png" \
        "$@" >"$work/$name.log" 2>&1; then
        echo "$0: $name failed:" >&2
        tail -n 20 "$work/$name.log" >&2
        return 1
    fi
}

# The profile "player" the later screens start from: a first start with a
# level asks for one.
mkdir -p "$work/profile"
settle "level started" >"$work/profile.replay"
if ! XDG_DATA_HOME="$work/profile" timeout 600 "$game" -trace -level pack01:1 -replay "$work/profile.replay" \
    >"$work/profile.log" 2>&1; then
    # The later screens still get their pictures, of a game with no profile.
    echo "$0: warning: the profile could not be made:" >&2
    tail -n 20 "$work/profile.log" >&2
fi

# name, trace line that shows the screen, game arguments
screens() {
    cat <<'EOF'
01-title|window shown: Title_Top|
02-name-entry||-window Players_EditBox
03-profiles|window shown: Players|-window Players
04-options|window shown: Options|-window Options
05-help|window shown: Help|-window Help
06-help-solving|window shown: Help_Solving|-window Help_Solving
07-help-gameplay|window shown: Help_Gameplay|-window Help_Gameplay
08-help-tips|window shown: Help_TipsTricks|-window Help_TipsTricks
09-packs|window shown: Packs|-window Packs
10-levels|window shown: Levels|-window Levels
11-level|level started: pack01:1|-level pack01:1
12-pause-menu|window shown: GP_Menu|-level pack01:1 -window GP_Menu
13-win|window shown: GP_Finish|-level pack01:1 -autoplay fast
14-second-chance|window shown: Confirm_SecondChance|-level pack01:1 -window Confirm_SecondChance
15-restart-level|window shown: Confirm_Restart_Level|-level pack01:1 -window Confirm_Restart_Level
16-shop|window shown: Shop|-window Shop
17-trophies|window shown: Trophy|-window Trophy
18-trophy-notice|window shown: Trophy_Get|-window Trophy_Get
EOF
}

running=0
while IFS='|' read -r name wait_text arguments; do
    # shellcheck disable=SC2086 # the arguments are words by design
    shot "$name" "$wait_text" $arguments &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait
        running=0
    fi
done <<EOF
$(screens)
EOF
wait
# A screen's run reports its own failure; the pictures are what counts.
for name in $(screens | cut -d'|' -f1); do
    [ -f "$out/$name.png" ] || { echo "$0: no picture of $name" >&2; status=1; }
done
exit ${status:-0}
