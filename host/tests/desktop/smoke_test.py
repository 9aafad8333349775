"""The real window under Xvfb + openbox: frame, size, the script bridge and a clean exit.

usage: smoke_test.py PATH-TO-KORVANE   (inside tools/test-session.sh)
"""

import os
import re
import subprocess
import sys
import time
import unittest

from webdriver import WebDriverError, launch_app, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/host/korvane"


def xprop(window, *properties):
    return subprocess.run(["xprop", "-id", window, *properties], capture_output=True, text=True, check=True).stdout


def geometry(window):
    """(width, height) of the window as the X server sees it."""
    text = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True, check=True).stdout
    width, height = re.search(r"Geometry: (\d+)x(\d+)", text).groups()
    return int(width), int(height)


def current_href(session):
    """The main frame's address, or None while a navigation replaces the page."""
    try:
        return session.execute("return location.href")
    except WebDriverError:
        return None


def is_maximised(window):
    state = xprop(window, "_NET_WM_STATE")
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


class RunningApp(unittest.TestCase):
    """One launch of the app shared by the checks that leave it as it was."""

    @classmethod
    def setUpClass(cls):
        cls.launch = launch_app(BINARY)
        cls.app = cls.launch.__enter__()
        cls.window = cls.app.x_window()

    @classmethod
    def tearDownClass(cls):
        cls.launch.__exit__(None, None, None)

    def test_page_is_the_packed_entry_page_with_the_bridge(self):
        href, kinds = self.app.session.execute(
            "return [location.href, [typeof __KORVANE__.invoke, typeof __KORVANE__.assetUrl]]")
        self.assertEqual(href, "korvane://app/index.html")
        self.assertEqual(kinds, ["function", "function"])

    def test_app_origin_fetches_and_starts_workers_like_an_https_site(self):
        # PDF.js reads PDFs in a module worker loaded from the packed assets.
        result = self.app.session.execute_async(
            "const done = arguments[0];"
            "new Worker('/assets/not-packed.mjs', {type: 'module'}).terminate();"
            "fetch('/settings').then((r) => done([r.status, r.headers.get('content-type'), window.isSecureContext]),"
            "                        (e) => done(String(e)));")
        self.assertEqual(result, [200, "text/html", True])

    def test_asset_url_encodes_the_whole_path(self):
        url = self.app.session.execute("return __KORVANE__.assetUrl(arguments[0])", "/home/a b/ç#1.pdf")
        self.assertEqual(url, "korvane-asset://localhost/%2Fhome%2Fa%20b%2F%C3%A7%231.pdf")

    def test_host_command_resolves_with_its_json_value(self):
        self.assertEqual(self.app.invoke("home_dir"), ["ok", os.environ["HOME"]])

    def test_refusals_reject_with_the_exact_plain_text(self):
        cases = [
            ("LIST_DIR", {}, "Command LIST_DIR not found"),
            ("list_dir ", {}, "Command list_dir  not found"),
            ("plugin:window|set_title", {"title": "x"}, "Command plugin:window|set_title not allowed by ACL"),
            ("list_dir", {}, "invalid args `path` for command `list_dir`: "
                             "command list_dir missing required key path"),
        ]
        for name, args, text in cases:
            with self.subTest(name=name):
                self.assertEqual(self.app.invoke(name, args), ["error", text])
        kind = self.app.session.execute_async(
            "const done = arguments[0];"
            "__KORVANE__.invoke('NOPE').catch((e) => done([typeof e, e instanceof Error]));")
        self.assertEqual(kind, ["string", False])

    def test_binary_arguments_arrive_as_a_bytes_payload(self):
        for construct in ["new Uint8Array([1, 2, 3])", "new Uint8Array([1, 2, 3]).buffer"]:
            with self.subTest(args=construct):
                result = self.app.session.execute_async(
                    "const done = arguments[0];"
                    f"__KORVANE__.invoke('list_dir', {construct}).then(done, (e) => done(['error', e]));")
                self.assertEqual(result, ["error", "invalid args `path` for command `list_dir`: command list_dir "
                                                   "expected a value for key path but the IPC call used a bytes payload"])

    def test_calls_are_answered_in_the_order_sent(self):
        order = self.app.session.execute_async(
            "const done = arguments[0]; const seen = [];"
            "const calls = ['home_dir', 'NOPE', 'home_dir', 'list_dir'].map((name, i) =>"
            "  __KORVANE__.invoke(name, {}).finally(() => seen.push(i)).catch(() => {}));"
            "Promise.all(calls).then(() => done(seen));")
        self.assertEqual(order, [0, 1, 2, 3])

    def test_window_is_frameless_maximised_with_a_minimum_size(self):
        # Motif hints: flags 0x2 (decorations given), decorations 0 (none).
        self.assertRegex(xprop(self.window, "_MOTIF_WM_HINTS"), r"= 0x2, 0x0, 0x0")
        self.assertTrue(is_maximised(self.window))
        self.assertIn("minimum size: 860 by 560", xprop(self.window, "WM_NORMAL_HINTS"))
        self.assertEqual(xprop(self.window, "WM_NAME").split("=", 1)[1].strip(), '"Korvane"')
        self.assertIn("Icon (32 x 32)", xprop(self.window, "_NET_WM_ICON"))

    def test_application_data_folders_are_private_and_named_by_the_identifier(self):
        for base in ("XDG_CONFIG_HOME", "XDG_DATA_HOME"):
            folder = os.path.join(os.environ[base], "au.com.velmora.tessaly")
            with self.subTest(folder=folder):
                self.assertEqual(os.stat(folder).st_mode & 0o777, 0o700)

    def test_page_cannot_leave_the_app_or_open_windows(self):
        session = self.app.session
        opened = session.execute("return window.open('korvane://app/index.html') === null"
                                 " && window.open('https://example.com/') === null")
        self.assertTrue(opened)
        session.execute("location.href = 'https://example.com/'")
        session.execute("location.href = 'file:///etc/passwd'")
        time.sleep(1)  # time enough for a navigation to start, had it been let through
        self.assertEqual(session.execute("return location.href"), "korvane://app/index.html")
        self.assertEqual(self.app.invoke("home_dir")[0], "ok")
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                                 capture_output=True, text=True).stdout.split()
        self.assertEqual(windows, [self.window])


class OtherOrigins(unittest.TestCase):
    def test_a_main_frame_off_the_app_origin_gets_only_refusals(self):
        with launch_app(BINARY) as app:
            # Navigates after the script has returned, so the call does not race the unload.
            app.session.execute("setTimeout(() => { location.href = 'about:blank'; }, 0)")
            wait_for(lambda: current_href(app.session) == "about:blank", what="about:blank")
            self.assertEqual(app.invoke("home_dir"), ["error", "Command home_dir not allowed by ACL"])
            self.assertEqual(app.invoke("plugin:window|toggle_maximize"),
                             ["error", "Command plugin:window|toggle_maximize not allowed by ACL"])


class Lifecycle(unittest.TestCase):
    def test_restores_to_the_configured_size_then_a_window_manager_close_exits_0(self):
        with launch_app(BINARY) as app:
            window = app.x_window()
            subprocess.run(["wmctrl", "-i", "-r", window, "-b", "remove,maximized_vert,maximized_horz"], check=True)
            wait_for(lambda: not is_maximised(window), what="the window to be restored")
            self.assertEqual(wait_for(lambda: geometry(window) == (1100, 720) and geometry(window)), (1100, 720))
            subprocess.run(["xdotool", "windowsize", window, "300", "200"], check=True)
            wait_for(lambda: geometry(window) != (1100, 720), what="the resize")
            width, height = geometry(window)
            self.assertGreaterEqual(width, 860)
            self.assertGreaterEqual(height, 560)
            subprocess.run(["wmctrl", "-i", "-c", window], check=True)
            self.assertEqual(app.wait_exit(), 0)

    def test_webdriver_closing_the_window_exits_0(self):
        with launch_app(BINARY) as app:
            app.close_window()
            self.assertEqual(app.wait_exit(), 0)

    def test_without_a_display_start_up_fails_with_101(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        result = subprocess.run([BINARY], env=env, capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 101)
        self.assertIn("running the application failed: GTK could not open a display", result.stderr)


if __name__ == "__main__":
    unittest.main()
