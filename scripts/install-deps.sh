#!/bin/sh
# Installs every Debian package the build, the tests and the asset generator
# need. Safe to run again: it only calls apt-get when something is missing.
set -eu

packages="
  build-essential cmake ninja-build pkg-config clang-format
  libgtk-3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libxfixes-dev
  xvfb xdotool xauth x11-utils
  g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686
  wine wine32:i386 libxcursor1:i386
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  python3 python3-pil
  desktop-file-utils
"


missing=""
for p in $packages; do
  name=${p%%:*}
  arch=${p#*:}
  [ "$arch" = "$p" ] && query=$name || query="$name:$arch"
  if ! dpkg-query -W -f='${Status}' "$query" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages:$missing; run as root to install them" >&2
  exit 1
fi
echo "install-deps: installing$missing"
# Wine's 32-bit part comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends $missing
