#!/usr/bin/env bash
# Installs from Debian's packages whatever building, running and testing Brisella needs.
set -euo pipefail

packages=(
  cmake g++ ninja-build ccache libicu-dev
  qt6-base-dev qt6-svg-dev libqt6opengl6-dev libgl1-mesa-dev qt6-translations-l10n qt6-l10n-tools xdg-utils
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth imagemagick poppler-utils
  postgresql libpq-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
