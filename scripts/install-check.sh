#!/usr/bin/env bash
# Checks the play build as an installed program: installs it into a temporary
# prefix, starts it from another folder headless until the title shows (and
# keeps a screenshot of it), validates the desktop entry and the AppStream
# metainfo, and builds the Debian package, listing its dependencies.
# Usage: install-check.sh BUILD_FOLDER [OUTPUT_FOLDER]
set -euo pipefail
build="$(cd "$1" && pwd)"
out="${2:-$build/install-check}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$work"
trace="$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME="$work/user" \
  "$prefix/bin/nonograms" -trace -frames 300 -screenshot "$out/installed-title.png")"
if ! grep -q "window shown: Title" <<<"$trace"; then
  echo "the installed game did not show its title:" >&2
  echo "$trace" >&2
  exit 1
fi
[[ ! -e "$work/Resources" ]] || { echo "the installed game made a Resources folder where it was started" >&2; exit 1; }
echo "installed game shows its title; screenshot in $out/installed-title.png"

desktop-file-validate "$prefix/share/applications/org.kadrin.Nonograms.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.kadrin.Nonograms.metainfo.xml"
for size in 16 32 48 128 256; do
  [[ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/org.kadrin.Nonograms.png" ]] ||
    { echo "no ${size}x${size} icon installed" >&2; exit 1; }
done

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
package="$(ls "$out"/nonograms_*.deb)"
dpkg-deb --info "$package" | grep -E "Package|Version|Depends"
