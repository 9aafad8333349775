"""A small W3C WebDriver client for driving the real Korvane window through WebKitWebDriver.

    with launch_app(binary) as app:
        app.session.execute_async("arguments[0](1 + 1)")
        Page(app.session).click("button", "Save")
        app.close_window()
    app.exit_code  # 0 after a normal close

Runs inside tools/test-session.sh (Xvfb, openbox, a private D-Bus and a throwaway HOME).
"""

import base64
import contextlib
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

DRIVER = shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver"
# The element reference key of the W3C protocol.
ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


class WebDriverError(Exception):
    """An error answer of the driver: `error` is the protocol's code, e.g. "no such element"."""

    def __init__(self, error, message):
        super().__init__(f"{error}: {message}")
        self.error = error


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for(condition, timeout=20.0, interval=0.05, what="condition"):
    """Polls until condition() returns a true value, and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(interval)


class Driver:
    """A WebKitWebDriver process on a free loopback port."""

    def __init__(self):
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        self.process = subprocess.Popen([DRIVER, f"--port={self.port}"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(self._ready, what="WebKitWebDriver")

    def _ready(self):
        try:
            return self.request("GET", "/status").get("ready", False)
        except OSError:
            return False

    def request(self, method, path, body=None, timeout=120):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.url + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.loads(response.read() or b"{}").get("value")
        except urllib.error.HTTPError as failure:
            value = json.loads(failure.read() or b"{}").get("value", {})
            raise WebDriverError(value.get("error", str(failure.code)), value.get("message", "")) from None

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Session:
    """One WebDriver session on the application launched by `binary` with `args`."""

    def __init__(self, driver, binary, args=("--automation",)):
        self.driver = driver
        capabilities = {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": binary, "args": list(args)},
        }}}
        self.id = driver.request("POST", "/session", capabilities)["sessionId"]

    def _call(self, method, path, body=None):
        return self.driver.request(method, f"/session/{self.id}{path}", body)

    def execute(self, script, *args):
        """Runs script (a function body) in the page; returns what it returns."""
        return self._call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def execute_async(self, script, *args):
        """Runs script in the page; the last argument is the callback that gives the result."""
        return self._call("POST", "/execute/async", {"script": script, "args": list(args)})

    def set_script_timeout(self, milliseconds):
        self._call("POST", "/timeouts", {"script": milliseconds})

    def find(self, css):
        return self._call("POST", "/element", {"using": "css selector", "value": css})[ELEMENT]

    def click(self, element):
        self._call("POST", f"/element/{element}/click", {})

    def text(self, element):
        return self._call("GET", f"/element/{element}/text")

    def clear(self, element):
        self._call("POST", f"/element/{element}/clear", {})

    def send_keys(self, element, text):
        self._call("POST", f"/element/{element}/value", {"text": text})

    def screenshot(self):
        """The view's pixels as PNG bytes."""
        return base64.b64decode(self._call("GET", "/screenshot"))

    def window_rect(self):
        return self._call("GET", "/window/rect")

    def close_window(self):
        self._call("DELETE", "/window")

    def delete(self):
        self._call("DELETE", "")


# The first element matching a selector whose trimmed text is exactly the given one (any text for null).
FIND = """
return [...document.querySelectorAll(arguments[0])]
  .find((e) => arguments[1] === null || e.textContent.trim() === arguments[1]) ?? null;
"""

# Clicks the button whose trimmed text is exactly the given one, inside `scope` when given; false
# while there is none or it is disabled.
CLICK_BUTTON = """
const [text, scope] = arguments;
const root = scope ? document.querySelector(scope) : document;
const button = root && [...root.querySelectorAll('button')].find((b) => b.textContent.trim() === text);
if (!button || button.disabled) return false;
button.click();
return true;
"""

# Sets the value of a React-controlled input: the native setter, then the input event React
# listens to; false while there is no such input.
SET_VALUE = """
const [selector, value, index] = arguments;
const input = document.querySelectorAll(selector)[index];
if (!input) return false;
Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, value);
input.dispatchEvent(new Event('input', {bubbles: true}));
return true;
"""


class Page:
    """Finding, clicking and typing into the page's elements over one session, each waiting for
    what it looks for."""

    def __init__(self, session):
        self.session = session

    def element(self, css, text=None):
        """The first element matching css (and holding exactly text), waiting for it."""
        return wait_for(lambda: self.session.execute(FIND, css, text), what=f"{css} {text or ''}")[ELEMENT]

    def click(self, css, text=None):
        self.session.click(self.element(css, text))

    def send_keys(self, css, text):
        """Types text into the element matching css, as keys."""
        self.session.send_keys(self.element(css), text)

    def fill(self, css, text):
        """Replaces the value of the input matching css with text, as typed keys."""
        element = self.element(css)
        self.session.clear(element)
        self.session.send_keys(element, text)

    def text_of(self, css):
        return self.session.execute("return document.querySelector(arguments[0])?.textContent ?? null", css)

    def click_button(self, text, scope=None, timeout=30.0):
        """Clicks the enabled button reading text (inside scope), by script: no pointer needed."""
        wait_for(lambda: self.session.execute(CLICK_BUTTON, text, scope), timeout, what=f"button {text!r}")

    def set_value(self, selector, value, index=0, timeout=30.0):
        """Sets the index-th input matching selector to value, as React sees a change."""
        wait_for(lambda: self.session.execute(SET_VALUE, selector, value, index), timeout, what=f"input {selector}")


WRAPPER = """#!/bin/sh
# Runs the app in the background so its start time (ns since the epoch), pid, standard error
# and exit code can be recorded.
date +%s%N > "$KORVANE_APP_STATE/start"
"$KORVANE_APP_BINARY" "$@" 2> "$KORVANE_APP_STATE/stderr" &
echo $! > "$KORVANE_APP_STATE/pid"
wait $!
echo $? > "$KORVANE_APP_STATE/exit"
"""


class App:
    """The real application under a WebDriver session; see launch_app."""

    def __init__(self, binary, args):
        self.state = tempfile.mkdtemp(prefix="korvane-app-")
        wrapper = os.path.join(self.state, "korvane")
        with open(wrapper, "w") as out:
            out.write(WRAPPER)
        os.chmod(wrapper, 0o755)
        os.environ["KORVANE_APP_BINARY"] = os.path.abspath(binary)
        os.environ["KORVANE_APP_STATE"] = self.state
        self.driver = Driver()
        try:
            self.session = Session(self.driver, wrapper, args)
        except BaseException:
            self.driver.close()
            raise
        self.pid = int(wait_for(lambda: self._read("pid"), what="the app's pid"))

    def _read(self, name):
        try:
            with open(os.path.join(self.state, name)) as source:
                return source.read().strip()
        except FileNotFoundError:
            return None

    @property
    def exit_code(self):
        """The app's exit code, or None while it runs."""
        code = self._read("exit")
        return None if code is None else int(code)

    @property
    def started_ns(self):
        """When the app was started, in nanoseconds since the epoch."""
        return int(self._read("start"))

    @property
    def stderr(self):
        """What the app has written to its standard error so far."""
        return self._read("stderr") or ""

    def wait_exit(self, timeout=20.0):
        return int(wait_for(lambda: self._read("exit"), timeout, what="the app to exit"))

    def x_window(self):
        """The X window id of the app's top-level window (found by its _NET_WM_PID)."""
        def search():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                                   capture_output=True, text=True).stdout.split()
            return found[0] if found else None
        return wait_for(search, what="the app's window")

    def invoke(self, command, args=None):
        """Calls window.__KORVANE__.invoke in the page: ("ok", value) or ("error", rejection)."""
        return self.session.execute_async(
            "const done = arguments[arguments.length - 1];"
            "window.__KORVANE__.invoke(arguments[0], arguments[1]).then("
            "  (value) => done(['ok', value]), (error) => done(['error', error]));",
            command, {} if args is None else args)

    def close_window(self):
        self.session.close_window()

    def close(self):
        with contextlib.suppress(Exception):
            if self.exit_code is None:
                self.session.close_window()
                self.wait_exit(10)
        with contextlib.suppress(Exception):
            self.session.delete()
        self.driver.close()
        if self.exit_code is None:
            with contextlib.suppress(ProcessLookupError):
                os.kill(self.pid, 9)
        shutil.rmtree(self.state, ignore_errors=True)


@contextlib.contextmanager
def launch_app(binary, args=("--automation",)):
    app = App(binary, args)
    try:
        yield app
    finally:
        app.close()
