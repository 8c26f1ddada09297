#!/bin/sh
# Creates the Wine prefix in which the Windows program's tests run: once per
# machine, 32-bit, with no display and no installer dialogs. Quick when the
# prefix is already there; two callers at once wait for each other.
#
# The prefix lives at build/wine-prefix (override: MIRELTA_WINE_PREFIX).
set -eu
cd "$(dirname "$0")/.."

prefix=${MIRELTA_WINE_PREFIX:-$PWD/build/wine-prefix}
ready="$prefix/.mirelta-ready"

[ -f "$ready" ] && exit 0

if ! command -v wineboot >/dev/null 2>&1; then
  echo "prepare-wine: wine is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
# Someone else may have made it while this one waited.
[ -f "$ready" ] && exit 0

# A half-made prefix from an interrupted run is started again from nothing.
rm -rf "$prefix"

export WINEPREFIX="$prefix"
export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko installer: nothing here needs them, and they would wait for a person.
export WINEDLLOVERRIDES="mscoree,mshtml="
# No display: wineboot needs none, and no window may appear on a developer's screen.
unset DISPLAY WAYLAND_DISPLAY

echo "prepare-wine: creating the Wine prefix $prefix"
wineboot --init </dev/null
wineserver -w
touch "$ready"
