"""The shell's plug-ins in the real window: the permission set, the local-file scheme, the
store file, the link-click script and the close hook.

usage: plugins_test.py PATH-TO-KORVANE   (inside tools/test-session.sh)
"""

import base64
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import unittest
from unittest import mock

from webdriver import launch_app, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/host/korvane"
IDENTIFIER = "au.com.velmora.tessaly"
# A 2 x 1 PNG.
PNG = base64.b64decode("iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAAEUlEQVR42mNk+M9QzwAEjDAGACCDAv8cI7IoAAAAAElFTkSuQmCC")


class Desktop:
    """Private XDG folders for one launch: the app's data, and a recorder program as the
    desktop's default handler for web addresses, so what the opener hands over can be read."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="korvane-plugins-")
        self.config = os.path.join(self.root, "config")
        self.data = os.path.join(self.root, "data")
        self.log = os.path.join(self.root, "opened.log")
        os.makedirs(os.path.join(self.data, "applications"))
        os.makedirs(self.config)
        recorder = os.path.join(self.root, "recorder.sh")
        with open(recorder, "w") as out:
            out.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{self.log}'\n")
        os.chmod(recorder, 0o755)
        with open(os.path.join(self.data, "applications", "recorder.desktop"), "w") as out:
            out.write(f"[Desktop Entry]\nType=Application\nName=Recorder\nExec={recorder} %u\n"
                      "MimeType=x-scheme-handler/https;x-scheme-handler/mailto;\n")
        with open(os.path.join(self.config, "mimeapps.list"), "w") as out:
            out.write("[Default Applications]\nx-scheme-handler/https=recorder.desktop\n"
                      "x-scheme-handler/mailto=recorder.desktop\n")
        self.environment = mock.patch.dict(os.environ, {"XDG_CONFIG_HOME": self.config, "XDG_DATA_HOME": self.data})
        self.environment.start()

    @property
    def app_data(self):
        return os.path.join(self.config, IDENTIFIER)

    def opened(self):
        try:
            with open(self.log) as source:
                return source.read().splitlines()
        except FileNotFoundError:
            return []

    def close(self):
        self.environment.stop()
        shutil.rmtree(self.root, ignore_errors=True)


class Plugins(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop()
        cls.launch = launch_app(BINARY)
        cls.app = cls.launch.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.launch.__exit__(None, None, None)
        cls.desktop.close()

    def test_granted_calls_run_and_refusals_carry_the_exact_texts(self):
        cases = [
            ("plugin:app|name", {}, ["ok", "Korvane"]),
            ("plugin:app|version", {}, ["ok", "0.1.0"]),
            ("plugin:path|resolve_directory", {"directory": "appData"}, ["ok", self.desktop.app_data]),
            ("plugin:window|is_maximized", {"label": "main"}, ["ok", True]),
            ("plugin:notification|permission_state", {}, ["ok", "granted"]),
            ("plugin:window|set_title", {"label": "main", "value": "x"},
             ["error", "Command plugin:window|set_title not allowed by ACL"]),
            ("plugin:fs|read_text_file", {"path": "/etc/passwd"}, ["error", "Command plugin:fs|read_text_file not allowed by ACL"]),
            ("plugin:http|fetch", {"clientConfig": {"method": "GET", "url": "https://example.com/", "headers": [], "data": None}},
             ["error", "URL not allowed by the HTTP scope: https://example.com/"]),
            ("plugin:opener|open_url", {"url": "file:///etc/passwd"}, ["error", "Not allowed to open URL: file:///etc/passwd"]),
            ("plugin:opener|open_path", {"path": "/etc/hostname"}, ["error", "Not allowed to open path: /etc/hostname"]),
            ("plugin:menu|new", {}, ["error", "Command plugin:menu|new not found"]),
        ]
        for name, args, answer in cases:
            with self.subTest(name=name):
                self.assertEqual(self.app.invoke(name, args), answer)

    def test_local_files_of_the_home_folder_load_and_others_are_refused(self):
        pictures = os.path.join(os.environ["HOME"], "Pictures")
        os.makedirs(pictures, exist_ok=True)
        image = os.path.join(pictures, "a photo #1.png")
        with open(image, "wb") as out:
            out.write(PNG)
        width = self.app.session.execute_async(
            "const done = arguments[1]; const image = new Image();"
            "image.onload = () => done(image.naturalWidth); image.onerror = () => done('refused');"
            "image.src = __KORVANE__.assetUrl(arguments[0]);", image)
        self.assertEqual(width, 2)
        statuses = self.app.session.execute_async(
            "const done = arguments[1];"
            "Promise.all(arguments[0].map((path) => fetch(__KORVANE__.assetUrl(path)).then((r) => r.status)))"
            "  .then(done, (e) => done(String(e)));",
            [image, "/etc/hostname", os.path.join(pictures, "missing.png")])
        self.assertEqual(statuses, [200, 403, 404])

    def test_store_file_is_written_private_in_the_application_data_folder(self):
        rid = self.app.invoke("plugin:store|load", {"path": "korvane-data.json"})[1]
        self.assertEqual(self.app.invoke("plugin:store|set", {"rid": rid, "key": "setting.theme", "value": "light"}), ["ok", None])
        self.assertEqual(self.app.invoke("plugin:store|save", {"rid": rid}), ["ok", None])
        file = os.path.join(self.desktop.app_data, "korvane-data.json")
        with open(file) as source:
            self.assertIn('"setting.theme": "light"', source.read())
        self.assertEqual(stat.S_IMODE(os.stat(file).st_mode), 0o600)
        self.assertEqual(stat.S_IMODE(os.stat(self.desktop.app_data).st_mode), 0o700)

    def test_links_opening_a_new_window_go_to_the_system_handler(self):
        session = self.app.session
        session.execute(
            "document.querySelectorAll('a.probe').forEach((a) => a.remove());"
            "for (const [id, href, target] of arguments[0]) {"
            "  const a = document.createElement('a'); a.className = 'probe'; a.id = id; a.href = href;"
            "  if (target) a.target = target; a.textContent = id;"
            "  a.style = 'position:fixed;z-index:99999;top:' + (40 + 30 * document.querySelectorAll('a.probe').length) + 'px;left:40px';"
            "  document.body.append(a); }",
            [["blank", "https://korvane.app/pricing", "_blank"], ["ftp", "ftp://korvane.app/file", "_blank"],
             ["plain", "https://korvane.app/plain", ""]])
        # Clicks the opener must leave alone: another scheme, Alt held, a button other than the first.
        session.execute(
            "const click = (id, init) => document.getElementById(id).dispatchEvent("
            "  new MouseEvent('click', {bubbles: true, cancelable: true, ...init}));"
            "click('ftp', {button: 0}); click('blank', {button: 0, altKey: true}); click('blank', {button: 1});")
        # Ctrl on a link without a target, then a real click on a target="_blank" link.
        session.execute("document.getElementById('plain').dispatchEvent("
                        "  new MouseEvent('click', {bubbles: true, cancelable: true, button: 0, ctrlKey: true}));")
        wait_for(lambda: len(self.desktop.opened()) >= 1, what="the ctrl-click to reach the handler")
        session.click(session.find("#blank"))
        wait_for(lambda: len(self.desktop.opened()) >= 2, what="the click to reach the handler")
        time.sleep(0.5)
        self.assertEqual(self.desktop.opened(), ["https://korvane.app/plain", "https://korvane.app/pricing"])
        self.assertEqual(session.execute("return location.href"), "korvane://app/index.html")


def window_geometry(window):
    """(x, y, width, height) of the window on the screen."""
    text = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True, check=True).stdout
    x, y = re.search(r"Position: (\d+),(\d+)", text).groups()
    width, height = re.search(r"Geometry: (\d+)x(\d+)", text).groups()
    return int(x), int(y), int(width), int(height)


def pointer_drag(start, step, pressed=lambda: True, steps=10):
    """Presses the first button at start, waits until pressed() holds, moves by step a few
    times, and releases."""
    x, y = start
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "sleep", "0.2", "mousedown", "1"], check=True)
    wait_for(pressed, what="the press to be taken")
    for i in range(1, steps + 1):
        subprocess.run(["xdotool", "mousemove", str(x + step[0] * i), str(y + step[1] * i), "sleep", "0.03"], check=True)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)


class Frame(unittest.TestCase):
    def test_frameless_window_moves_from_the_page_and_resizes_from_its_border(self):
        with launch_app(BINARY) as app:
            window = app.x_window()
            app.invoke("plugin:window|toggle_maximize", {"label": "main"})
            wait_for(lambda: app.invoke("plugin:window|is_maximized", {"label": "main"}) == ["ok", False],
                     what="the window to be restored")
            # The page starts a move from its own title bar on a primary-button press.
            app.session.execute("document.addEventListener('mousedown', (event) => { if (event.button === 0)"
                                "  __KORVANE__.invoke('plugin:window|start_dragging', {label: 'main'})"
                                "    .then(() => { window.dragging = true; }); });")
            # Other tests' windows may share the screen: this one must be on top under the pointer.
            subprocess.run(["xdotool", "windowactivate", "--sync", window, "windowraise", window], check=True)
            x, y, width, height = wait_for(lambda: window_geometry(window)[2] == 1100 and window_geometry(window))
            pointer_drag((x + width // 2, y + 20), (9, 7), lambda: app.session.execute("return window.dragging === true"))
            moved = wait_for(lambda: window_geometry(window)[:2] != (x, y) and window_geometry(window), what="the move")
            self.assertEqual(moved, (x + 90, y + 70, width, height))
            x, y = moved[:2]
            # The window manager takes the border press over; give it a moment on a busy machine.
            pointer_drag((x + width - 2, y + height // 2), (8, 0), lambda: time.sleep(1) or True)
            resized = wait_for(lambda: window_geometry(window)[2] != width and window_geometry(window), what="the resize")
            self.assertEqual(resized, (x, y, width + 80, height))


class Closing(unittest.TestCase):
    def test_window_manager_close_awaits_the_page_hook_then_exits_0(self):
        desktop = Desktop()
        try:
            with launch_app(BINARY) as app:
                # The application sets its own hook as it starts; this one runs after it.
                wait_for(lambda: app.session.execute("return typeof __KORVANE__.beforeClose === 'function'"),
                         what="the application's close hook")
                app.session.execute(
                    "const own = __KORVANE__.beforeClose;"
                    "__KORVANE__.beforeClose = async () => {"
                    "  await own();"
                    "  await new Promise((done) => setTimeout(done, 300));"
                    "  const rid = await __KORVANE__.invoke('plugin:store|load', {path: 'closing.json'});"
                    "  await __KORVANE__.invoke('plugin:store|set', {rid, key: 'closed', value: 'by hook'});"
                    "  await __KORVANE__.invoke('plugin:store|save', {rid}); };")
                subprocess.run(["wmctrl", "-i", "-c", app.x_window()], check=True)
                self.assertEqual(app.wait_exit(), 0)
            with open(os.path.join(desktop.app_data, "closing.json")) as source:
                self.assertIn('"closed": "by hook"', source.read())
        finally:
            desktop.close()


if __name__ == "__main__":
    unittest.main()
