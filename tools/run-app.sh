#!/usr/bin/env bash
# Opens the app, or explains how when there is no display to open it on.
set -euo pipefail
app=$1
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  cat <<'MSG'
There is no display here, so the window cannot open. Either:
  - run it on a virtual display:   xvfb-run -a -s '-screen 0 1600x1000x24' build/release/host/korvane
    (and look at it with a screenshot: DISPLAY=:99 import -window root shot.png), or
  - use the browser mode:          cd web && npm run dev   (then open http://localhost:5173;
    local storage stands in for the host, and the desktop-only commands say so).
MSG
  exit 0
fi
exec "$app"
