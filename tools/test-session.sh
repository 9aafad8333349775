#!/usr/bin/env bash
# Runs a command inside a private desktop session, the way the app meets a real user's machine:
# an X server (Xvfb) with a window manager, a private D-Bus session bus with an unlocked
# Secret Service (gnome-keyring), and a throwaway home folder so that no test touches the
# caller's own files, keyring or trash.
set -euo pipefail

if [[ ${KORVANE_IN_SESSION:-} != 1 ]]; then
  session_home=$(mktemp -d -t korvane-session.XXXXXX)
  trap 'rm -rf "$session_home"' EXIT
  export KORVANE_IN_SESSION=1 HOME="$session_home"
  export XDG_CONFIG_HOME="$session_home/.config" XDG_DATA_HOME="$session_home/.local/share"
  export XDG_CACHE_HOME="$session_home/.cache" XDG_RUNTIME_DIR="$session_home/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  exec dbus-run-session -- "$0" "$@"
fi

# Inside the session bus now.
display_number=$((90 + RANDOM % 400))
while [[ -e /tmp/.X${display_number}-lock ]]; do display_number=$((display_number + 1)); done
export DISPLAY=":$display_number"
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
openbox_pid=
cleanup() {
  [[ -n $openbox_pid ]] && kill "$openbox_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
openbox_pid=$!

# An unlocked login keyring (throwaway password) holds the test secrets.
eval "$(printf 'korvane-test' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL

# WebKit's sandbox needs user namespaces that containers often lack; tests run unsandboxed.
export WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS=1
export LC_ALL=C.UTF-8 NO_AT_BRIDGE=1

"$@"
