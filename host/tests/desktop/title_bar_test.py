"""The page's own title bar on the real window: minimise, zoom (maximise toggle) and close.

usage: title_bar_test.py PATH-TO-KORVANE   (inside tools/test-session.sh)
"""

import contextlib
import json
import os
import subprocess
import sys
import unittest

from webdriver import launch_app, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/host/korvane"

STORE = os.path.join(os.environ.get("XDG_CONFIG_HOME", ""), "au.com.velmora.tessaly", "korvane-data.json")
# A returning user: the tour seen and no automatic daily claim (signed out, that opens the sign-in
# modal), so nothing covers the title bar.
QUIET_SETTINGS = {"setting.tour.seen": True, "setting.token.autoDaily": False}


@contextlib.contextmanager
def workspace_settings(settings):
    """Writes settings into the workspace store file for one launch, then puts the file back."""
    try:
        with open(STORE) as source:
            before = source.read()
    except FileNotFoundError:
        before = None
    os.makedirs(os.path.dirname(STORE), mode=0o700, exist_ok=True)
    with open(os.open(STORE, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w") as out:
        json.dump({**json.loads(before or "{}"), **settings}, out)
    try:
        yield
    finally:
        if before is None:
            os.remove(STORE)
        else:
            with open(STORE, "w") as out:
                out.write(before)


def press(session, window, css):
    """A real pointer click (through the X server) in the middle of the element. The driver's own
    click waits for the page afterwards, which a minimised, resized or closed window may never give."""
    x, y = session.execute("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                           "return [r.x + r.width / 2, r.y + r.height / 2];", css)
    subprocess.run(["xdotool", "mousemove", "--sync", "--window", window, str(round(x)), str(round(y)), "click", "1"],
                   check=True)


def window_state(window):
    return subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], capture_output=True, text=True).stdout


def is_maximised(window):
    state = window_state(window)
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


class TitleBarControls(unittest.TestCase):
    def test_minimise_then_zoom_twice_then_close_exits_0(self):
        with workspace_settings(QUIET_SETTINGS), launch_app(BINARY) as app:
            window = app.x_window()
            session = app.session
            wait_for(lambda: session.execute("return !!document.querySelector('.bar .d-close')"), what="the title bar")
            self.assertTrue(is_maximised(window))

            press(session, window, ".bar .d-min")
            wait_for(lambda: "_NET_WM_STATE_HIDDEN" in window_state(window), what="the window to be minimised")
            subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
            wait_for(lambda: "_NET_WM_STATE_HIDDEN" not in window_state(window), what="the window to come back")
            wait_for(lambda: session.execute("return document.visibilityState === 'visible'"), what="the page to show")

            press(session, window, ".bar .d-max")
            wait_for(lambda: not is_maximised(window), what="the window to be restored")
            press(session, window, ".bar .d-max")
            wait_for(lambda: is_maximised(window), what="the window to be maximised again")

            press(session, window, ".bar .d-close")
            self.assertEqual(app.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
