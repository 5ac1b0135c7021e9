#!/bin/sh
# A picture of every screen of the game as a player reaches it, from the
# first start on, for looking the screens over after a change:
#   scripts/tour.sh OUT_DIR [GAME_BINARY]
# writes OUT_DIR/NN-screen.png, one headless game run per screen. Each run
# is driven through the real input path: pointer clicks and typed keys from a
# replay log (positions on the 1024 x 768 screen), -level, -autoplay, and
# waits on the game's trace lines, never on a count of frames, so a busy
# machine only makes the tour slower. TOUR_JOBS (default 2) runs that many
# screens at once.
# The screens' replay pieces are functions called by name:
# shellcheck disable=SC2317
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
export KAD_REPLAY_WAIT_MS="${KAD_REPLAY_WAIT_MS:-600000}"

# ---- replay pieces, written to stdout

# Any key skips a splash card; F13 does nothing once the game is up.
skipSplashes() { for _ in 1 2 3; do printf 'frames 10\nkey down 124\nkey up 124\n'; done; }
start() {
    skipSplashes
    printf 'wait window shown: Title_Top\nframes 30\n'
}
click() { printf 'move %s %s\nframes 2\nbutton down 1\nframes 2\nbutton up 1\n' "$1" "$2"; }
# key CODE [TEXT]: a press and release.
key() {
    if [ $# -gt 1 ]; then printf 'key down %s "%s"\n' "$1" "$2"; else printf 'key down %s\n' "$1"; fi
    printf 'frames 2\nkey up %s\nframes 2\n' "$1"
}
waitFor() { printf 'wait %s\nframes %s\n' "$1" "${2:-20}"; }
# The picture is the last frame: the screen's opening animation has ended.
settle() { printf 'wait %s\nframes 90\nclose\n' "$1"; }

# Title -> Play; on a first start the name entry comes first.
toPacks() { start; click 511 403; }
toLevels() { toPacks; waitFor "window shown: Packs" 30; click 333 290; }
# The first level, chosen from the levels screen; while no tutorial level was
# played the game offers the tutorial first, and "Play" declines it.
toFirstLevel() {
    toLevels
    waitFor "window shown: Levels" 30
    click 356 197
    waitFor "window shown: GP_Tutorial_Question"
    click 622 454
}
# Enter dismisses the start window of a level.
intoPlay() { waitFor "window shown: GP_Start" 30; key 13; waitFor "window hidden: GP_Start" 10; }
toOptions() { start; click 511 458; waitFor "window shown: Options" 20; }
toHelp() { toOptions; click 422 494; waitFor "window shown: Help" 20; }
typeName() {
    click 511 358
    key 65 A
    key 78 n
    key 78 n
    key 65 a
}
# Keyboard play on the first level (its top row is empty, the next three
# rows full): the first arrow shows the frame on the top-left cell. Filling
# the top row and crossing the third (a full one) are ten errors, more than
# the level allows.
loseFirstLevel() {
    key 39
    printf 'key down 32 " "\nframes 2\n'
    for _ in 1 2 3 4; do key 39; done
    printf 'key up 32\nframes 30\n'
    key 40
    key 40
    printf 'key down 88 "x"\nframes 2\n'
    for _ in 1 2 3 4; do key 37; done
    printf 'key up 88\nframes 30\n'
}

# ---- the screens: each NAME has a function screen_NAME that writes its
# replay, and may set `arguments` (extra game arguments) and `fresh` (no
# profile: a first start).

screen_01_title() {
    fresh=1
    start
    printf 'frames 90\nclose\n'
}
screen_02_name_entry() {
    fresh=1
    toPacks
    waitFor "window shown: Players_EditBox"
    typeName
    printf 'frames 60\nclose\n'
}
# Also makes the profile "Anna" every later screen starts from.
screen_03_packs() {
    fresh=1
    toPacks
    waitFor "window shown: Players_EditBox"
    typeName
    key 13
    settle "window shown: Packs"
}
screen_04_profiles() { start; click 511 87; settle "window shown: Players"; }
screen_05_options() { start; click 511 458; settle "window shown: Options"; }
screen_06_help() { toOptions; click 422 494; settle "window shown: Help"; }
screen_07_help_tutorial() { toHelp; click 332 544; settle "window shown: Help_Solving"; }
screen_08_help_rules() { toHelp; click 512 544; settle "window shown: Help_Gameplay"; }
screen_09_help_keys() { toHelp; click 692 544; settle "window shown: Help_TipsTricks"; }
screen_10_levels() { toLevels; settle "window shown: Levels"; }
screen_11_tutorial_question() {
    toLevels
    waitFor "window shown: Levels" 30
    click 356 197
    settle "window shown: GP_Tutorial_Question"
}
screen_12_level_start() { toFirstLevel; settle "window shown: GP_Start"; }
# The screens in a level start it with -level, as the levels screen would.
# Half the field open, by the automatic player at its watching pace.
screen_13_level() {
    arguments="-level pack01:1 -autoplay"
    skipSplashes
    waitFor "window hidden: GP_Start" 300
    printf 'close\n'
}
screen_14_pause_menu() { arguments="-level pack01:1"; skipSplashes; intoPlay; key 27; settle "window shown: GP_Menu"; }
# Solved within half a minute: the notice of a trophy comes before the
# finish window, and its OK goes on.
screen_15_trophy_notice() { arguments="-level pack01:1 -autoplay fast"; skipSplashes; settle "window shown: Trophy_Get"; }
screen_16_win() {
    arguments="-level pack01:1 -autoplay fast"
    skipSplashes
    waitFor "window shown: Trophy_Get" 30
    click 512 490
    settle "window shown: GP_Finish"
}
screen_17_loss() { arguments="-level pack01:1"; skipSplashes; intoPlay; loseFirstLevel; settle "window shown: Confirm_SecondChance"; }
screen_18_shop() { toPacks; waitFor "window shown: Sidebar"; click 95 438; settle "window shown: Shop"; }
screen_19_trophies() { toPacks; waitFor "window shown: Sidebar"; click 95 382; settle "window shown: Trophy"; }
# A profile whose hearts are all spent: choosing a pack level asks to visit the
# shop. The hearts come back one refill period after the start.
screen_20_no_hearts() {
    hearts=0
    toLevels
    waitFor "window shown: Levels" 30
    click 356 197
    settle "window shown: confirm_health_is_empty"
}

# shot NAME: one screen in a per-user folder of its own.
shot() {
    name=$1
    fresh=0
    hearts=""
    arguments=""
    replay="$work/$name.replay"
    "screen_$(echo "$name" | tr - _)" >"$replay"
    data="$work/$name"
    mkdir -p "$data"
    [ "$fresh" = 1 ] || cp -r "$work/profile/." "$data/"
    if [ -n "$hearts" ]; then
        sed -i "s/<health \\([^>]*\\)count=\"[0-9]*\"/<health \\1count=\"$hearts\"/" "$data"/*/*/players.xml
    fi
    # shellcheck disable=SC2086 # the arguments are words by design
    if ! XDG_DATA_HOME="$data" timeout 1200 "$game" -trace -seed 7 -replay "$replay" -screenshot "$out/$name.png" \
        $arguments >"$work/$name.log" 2>&1; then
        echo "$0: $name failed:" >&2
        tail -n 20 "$work/$name.log" >&2
        touch "$work/failed"
    fi
}

first="01-title 02-name-entry"
later="04-profiles 05-options 06-help 07-help-tutorial 08-help-rules 09-help-keys 10-levels
11-tutorial-question 12-level-start 13-level 14-pause-menu 15-trophy-notice 16-win 17-loss 18-shop 19-trophies 20-no-hearts"

# The packs screen comes first: its run leaves the profile the later ones copy.
shot 03-packs
mkdir -p "$work/profile"
cp -r "$work/03-packs/." "$work/profile/"
running=0
for name in $first $later; do
    shot "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait
        running=0
    fi
done
wait
status=0
[ ! -e "$work/failed" ] || status=1
for name in $first 03-packs $later; do
    [ -f "$out/$name.png" ] || { echo "$0: no picture of $name" >&2; status=1; }
done
exit $status
