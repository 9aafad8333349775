#!/usr/bin/env bash
# Installs what the build and the tests need when it is missing: Debian packages, then npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libwebkit2gtk-4.1-dev libsoup-3.0-dev libsecret-1-dev libsodium-dev libssl-dev libbrotli-dev
  nlohmann-json3-dev libnotify-dev libgtest-dev libgmock-dev libargon2-dev
  nodejs npm
  webkit2gtk-driver xvfb xauth openbox dbus dbus-x11 gnome-keyring libsecret-tools x11-utils xdotool wmctrl poppler-utils
  chromium python3 python3-cryptography python3-argon2
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
# Node.js may come from elsewhere than Debian; only ask apt for it when there is no node at all.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=()
  for package in "${missing[@]}"; do [[ $package == nodejs || $package == npm ]] || filtered+=("$package"); done
  missing=("${filtered[@]}")
fi
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm ci only when the lock file's content differs from the one installed last (a fresh
# checkout gives the lock file a new time, so times say nothing).
lock_hash=$(sha256sum web/package-lock.json | cut -d' ' -f1)
installed=web/node_modules/.korvane-lock-hash
if [[ ! -f $installed || $(cat "$installed") != "$lock_hash" ]]; then
  (cd web && npm ci --no-audit --no-fund)
  echo "$lock_hash" > "$installed"
fi
