"""The data-protection road in the real window with the real Secret Service: turn encryption on,
read the recovery code, close and reopen, lose the key, unlock with the code, then a password
backup restored into a fresh profile. The GTK file dialogs are answered with xdotool.

usage: test_protection.py PATH-TO-KORVANE   (inside tools/test-session.sh)
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from webdriver import Page, launch_app, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/host/korvane"
IDENTIFIER = "au.com.velmora.tessaly"
SERVICE = "com.velmora.korvane"
PASSWORD = "  two spaces each side  "
CONTACT = {"id": "desk-1", "name": "Desk Contact"}
# Settings open first; nothing covers the page (no tour, no sign-in prompt from the daily claim).
QUIET = {"setting.tour.seen": True, "setting.token.autoDaily": False, "setting.ui.activeModule": "settings"}

HOST_CALL = """
const done = arguments[arguments.length - 1];
window.__KORVANE__.invoke(arguments[0], arguments[1]).then((v) => done(['ok', v]), (e) => done(['error', String(e)]));
"""


def app_data():
    return os.path.join(os.environ["XDG_CONFIG_HOME"], IDENTIFIER)


def write_store(entries):
    os.makedirs(app_data(), mode=0o700, exist_ok=True)
    path = os.path.join(app_data(), "korvane-data.json")
    with open(path, "w") as out:
        json.dump(entries, out)
    os.chmod(path, 0o600)


class ProtectionPage(Page):
    """The page helpers of this road: texts, host calls, the encryption row and the file dialogs."""

    def __init__(self, app):
        super().__init__(app.session)
        self.app = app

    def has_text(self, text):
        return self.session.execute("return document.body.innerText.includes(arguments[0])", text)

    def wait_text(self, text, timeout=30.0):
        wait_for(lambda: self.has_text(text), timeout, what=repr(text))

    def host(self, command, args=None):
        status, value = self.session.execute_async(HOST_CALL, command, args or {})
        if status != "ok":
            raise AssertionError(f"{command} failed: {value}")
        return value

    def enc_pill(self):
        return self.session.execute(
            "const row = [...document.querySelectorAll('.srow')].find((r) => r.querySelector('.t')?.textContent.startsWith('Data encryption'));"
            "return row?.querySelector('.pill')?.textContent ?? null;")

    def wait_pill(self, text):
        wait_for(lambda: self.enc_pill() == text, 60, what=f"the encryption pill {text!r}")

    def answer_file_dialog(self, path):
        """Types a full path into the app's GTK file dialog and accepts it."""
        main = self.app.x_window()

        def dialog():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                                   capture_output=True, text=True).stdout.split()
            others = [w for w in found if w != main]
            return others[-1] if others else None

        window = wait_for(dialog, 30, what="the file dialog")
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+l"], check=True)
        time.sleep(0.2)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", "--delay", "20", path], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        wait_for(lambda: dialog() is None, 30, what="the file dialog to close")


class ProtectionRoad(unittest.TestCase):
    def setUp(self):
        self.home = os.environ["HOME"]
        self.out = tempfile.mkdtemp(prefix="protect-", dir=self.home)
        self.config = os.environ["XDG_CONFIG_HOME"]
        subprocess.run(["secret-tool", "clear", "service", SERVICE, "account", "data-key"], check=False)

    def tearDown(self):
        os.environ["XDG_CONFIG_HOME"] = self.config
        shutil.rmtree(self.out, ignore_errors=True)
        shutil.rmtree(app_data(), ignore_errors=True)
        subprocess.run(["secret-tool", "clear", "service", SERVICE, "account", "data-key"], check=False)

    def files(self):
        return sorted(os.listdir(app_data()))

    def test_encrypt_reopen_lose_key_unlock_then_backup_into_a_fresh_profile(self):
        write_store({**QUIET, "crm.contacts": [CONTACT]})

        # Turn encryption on; the code is read from its dialog and saved to a file.
        with launch_app(BINARY) as app:
            page = ProtectionPage(app)
            page.wait_pill("Off")
            page.click_button("Turn on encryption")
            page.click_button("Turn on encryption", ".set-mcard")
            code = wait_for(lambda: app.session.execute(
                "return document.querySelector('[data-testid=recovery-code]')?.textContent ?? null"), 60,
                what="the recovery code")
            self.assertRegex(code, r"^[A-Z0-9]{4}(-[A-Z0-9]{4}){5}$")
            self.assertIn("korvane-data.enc", self.files())
            self.assertNotIn("korvane-data.json", self.files())

            code_file = os.path.join(self.out, "code.txt")
            page.click_button("Save to file", ".set-mcard")
            page.answer_file_dialog(code_file)
            page.wait_text(f"Saved to {code_file}")
            with open(code_file) as saved:
                lines = saved.read().split("\n")
            self.assertEqual(lines[4], f"Recovery code: {code}")

            app.session.execute("document.querySelector('.set-mcard input[type=checkbox]').click()")
            page.click_button("Done", ".set-mcard")
            page.wait_pill("On")
            # A change still waiting in the debounced save when the title bar's close control is used.
            app.session.execute("document.querySelector('[role=switch][aria-label=\"Do not disturb\"]').click();"
                                "document.querySelector('.bar .d-close').click()")
            self.assertEqual(app.wait_exit(), 0)
        self.assertNotIn("korvane-data.json", self.files())
        with open(os.path.join(app_data(), "korvane-data.enc"), "rb") as sealed:
            self.assertNotIn(b"desk-1", sealed.read())

        # Reopened: the data is there, read through the key in the Secret Service.
        with launch_app(BINARY) as app:
            page = ProtectionPage(app)
            page.wait_pill("On")
            workspace = json.loads(page.host("enc_load"))
            self.assertEqual(workspace["crm.contacts"], [CONTACT])
            self.assertIs(workspace["setting.notify.dnd"], True)
            app.close_window()
            app.wait_exit()

        # Without the key: locked, until the recovery code (pasted with spaces) unlocks it.
        subprocess.run(["secret-tool", "clear", "service", SERVICE, "account", "data-key"], check=True)
        with launch_app(BINARY) as app:
            page = ProtectionPage(app)
            # Locked, the settings read their defaults: Files opens first.
            wait_for(lambda: app.session.execute("return !!document.querySelector('.lockbanner')"), 30,
                     what="the lock banner")
            app.session.execute("document.querySelector('.rnav[title=\"Settings\"]')?.click()")
            page.wait_pill("On — locked on this machine")
            page.set_value(".set-code-input", f"  {code}\n")
            page.click_button("Unlock")
            page.wait_text("Unlocked — reloading…")
            page.wait_pill("On")
            self.assertEqual(json.loads(page.host("enc_load"))["crm.contacts"], [CONTACT])

            # A password backup of the encrypted workspace.
            backup = os.path.join(self.out, "workspace.kvnbak")
            page.click_button("Export backup")
            page.set_value(".set-mcard input[type=password]", PASSWORD, 0)
            page.set_value(".set-mcard input[type=password]", PASSWORD, 1)
            page.click_button("Create backup", ".set-mcard")
            page.answer_file_dialog(backup)
            page.wait_text("Encrypted backup saved", 60)
            app.close_window()
            app.wait_exit()
        with open(backup) as sealed:
            text = sealed.read()
        self.assertTrue(text.startswith("S1ZOQkFL"))
        self.assertNotIn("desk-1", text)

        # A fresh profile: the backup opens only with its password, spaces included.
        os.environ["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="fresh-config-", dir=self.home)
        write_store(QUIET)
        with launch_app(BINARY) as app:
            page = ProtectionPage(app)
            page.wait_pill("Off")
            page.click_button("Restore…")
            page.answer_file_dialog(backup)
            page.set_value(".set-mcard input[type=password]", PASSWORD.strip())
            page.click_button("Open backup", ".set-mcard")
            page.wait_text("Couldn't open the backup — wrong password, or the file is damaged.", 60)
            page.set_value(".set-mcard input[type=password]", PASSWORD)
            page.click_button("Open backup", ".set-mcard")
            page.click_button("Overwrite & restore", timeout=60)
            page.wait_text("Restored — reloading…")
            wait_for(lambda: app.session.execute("return !document.body.innerText.includes('Restored — reloading…')"),
                     30, what="the reload")
            app.close_window()
            app.wait_exit()
        with open(os.path.join(app_data(), "korvane-data.json")) as store:
            restored = json.load(store)
        self.assertEqual(restored["crm.contacts"], [CONTACT])
        self.assertIs(restored["setting.notify.dnd"], True)
        shutil.rmtree(os.environ["XDG_CONFIG_HOME"], ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
