#!/usr/bin/env bash
# Installs the Debian packages needed to build and test ZOLTRAVEX (only those missing).
set -euo pipefail
packages=(build-essential cmake ccache pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev libgtest-dev googletest
          fonts-liberation gstreamer1.0-plugins-base gstreamer1.0-plugins-good xvfb openbox x11-utils xdotool
          wmctrl libqscintilla2-qt6-dev libopenscenegraph-dev libqt6opengl6-dev xauth libgl1-mesa-dri
          libreoffice-calc-nogui libreoffice-dev xdg-utils procps
          gstreamer1.0-plugins-bad gstreamer1.0-libav libfluidsynth-dev timgm6mb-soundfont libasound2-dev
          pulseaudio pulseaudio-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
