"""The typical road in the real window: sign in at the first start against the stand-in broker,
turn encryption on in Settings, add and edit a CRM contact, close the window inside the save
debounce, reopen and find the edit in the encrypted data file, then ask AI Chat and see the
balance fall.

usage: test_typical_road.py PATH-TO-KORVANE BROKER-ORIGIN   (inside tools/test-session.sh)
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request
from unittest import mock

from webdriver import Page, WebDriverError, launch_app, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/host/korvane"
BROKER_ORIGIN = sys.argv.pop(1) if len(sys.argv) > 1 else "http://127.0.0.1:45170"
IDENTIFIER = "au.com.velmora.tessaly"
SERVICE = "com.velmora.korvane"
BROKER_SERVER = os.path.join(os.path.dirname(__file__), "..", "..", "..", "web", "e2e", "broker", "server.mjs")
EMAIL = "road@example.com"


class RoadPage(Page):
    """The page helpers of this road: reloads, the balance chip and the rail."""

    def reload(self):
        """Reloads the page and waits for the new one (the old one is marked)."""
        self.session.execute("window.oldPage = true; setTimeout(() => location.reload(), 0)")

        def reloaded():
            try:
                return self.session.execute("return document.readyState === 'complete' && !window.oldPage")
            except WebDriverError:  # the script raced the unload
                return False
        wait_for(reloaded, what="the reload")

    def balance(self):
        text = self.text_of(".chip.token b")
        return None if text is None else int(text.replace(",", ""))

    def enable_app(self, name):
        """Enables an app from All apps, as a first-time user adds CRM to the rail."""
        self.open_module("All apps")
        # The view takes a click only once it has read the stored choices: click until it shows.
        # (A script click: WebKitWebDriver finds the card's button not interactable in its scroller.)
        wait_for(lambda: self.session.execute(
            "const card = [...document.querySelectorAll('.appcard')]"
            "  .find((c) => c.querySelector('.nm')?.textContent.startsWith(arguments[0]));"
            "card?.querySelector('.st.off')?.click();"
            "return card?.querySelector('.st.on') ? true : null", name), what=f"{name} to be enabled")

    def open_module(self, label):
        self.click(f".rail .rnav[aria-label^='{label}']")


class TypicalRoad(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Folders of this test's own: the session's other desktop tests leave their data files.
        cls.dirs = tempfile.mkdtemp(prefix="road-")
        cls.environment = mock.patch.dict(os.environ, {"XDG_CONFIG_HOME": os.path.join(cls.dirs, "config"),
                                                       "XDG_DATA_HOME": os.path.join(cls.dirs, "data")})
        cls.environment.start()
        cls.app_data = os.path.join(os.environ["XDG_CONFIG_HOME"], IDENTIFIER)
        port = BROKER_ORIGIN.rsplit(":", 1)[1]
        cls.broker = subprocess.Popen(["node", BROKER_SERVER, port], stdout=subprocess.PIPE, text=True)
        cls.broker.stdout.readline()

    @classmethod
    def tearDownClass(cls):
        # The session's Secret Service is shared: leave no data key or session token behind.
        for account in ("data-key", "jwt"):
            subprocess.run(["secret-tool", "clear", "service", SERVICE, "account", account], check=False)
        cls.broker.terminate()
        cls.broker.wait()
        cls.environment.stop()
        shutil.rmtree(cls.dirs, ignore_errors=True)

    def file(self, name):
        return os.path.join(self.app_data, name)

    def test_sign_in_encrypt_edit_close_reopen_and_ask(self):
        with launch_app(BINARY) as app:
            page = RoadPage(app.session)
            # A session token left in the shared Secret Service by another test would skip the
            # first-start sign-in; start signed out.
            self.assertEqual(app.invoke("keychain_delete", {"key": "jwt"})[0], "ok")
            page.reload()
            wait_for(lambda: page.text_of(".signin-title") is not None, timeout=30, what="the sign-in modal")
            # The product tour of the first start opens beside it; skip it.
            wait_for(lambda: page.text_of(".tour-skip") is not None, what="the tour")
            page.session.execute("document.querySelector('.tour-skip').click()")
            wait_for(lambda: page.text_of(".tour") is None, what="the tour to close")

            page.fill(".signin-inp", EMAIL)
            page.click(".signin-btn", "Send code")
            page.fill(".signin-inp[autocomplete='one-time-code']", "123456")
            page.click(".signin-btn", "Verify & sign in")
            wait_for(lambda: page.text_of(".signin-done") is not None, what="the signed-in note")
            self.assertEqual(app.invoke("keychain_get", {"key": "jwt"})[0], "ok")
            wait_for(lambda: page.text_of(".signin-card") is None, what="the modal to close")

            page.open_module("Settings")
            page.click("button.sbtn.primary", "Turn on encryption")
            page.click(".set-mcard .set-mf .sbtn.primary", "Turn on encryption")
            code = wait_for(lambda: page.text_of("[data-testid='recovery-code']"), timeout=60, what="the recovery code")
            self.assertTrue(code.strip())
            page.click(".set-mcard .set-check input[type='checkbox']")
            page.click(".set-mcard .set-mf button", "Done")
            self.assertEqual(app.invoke("enc_status"), ["ok", {"encrypted": True, "unlocked": True}])
            self.assertTrue(os.path.exists(self.file("korvane-data.enc")))
            self.assertFalse(os.path.exists(self.file("korvane-data.json")))

            page.enable_app("CRM")
            page.open_module("CRM")
            page.click("button", "Add contact")
            page.fill("[role='dialog'] input[placeholder='e.g. Nguyễn Văn An']", "Road Runner")
            page.fill("[role='dialog'] input[placeholder='Company name']", "Acme Roads")
            page.click("[role='dialog'] button", "Save contact")
            wait_for(lambda: page.text_of(".crm-head h2") == "Road Runner", what="the new contact")
            # Past the debounce, so the added contact is saved; the edit below is still pending at close.
            wait_for(lambda: "Road Runner" in self.saved_names(app), what="the saved contact")

            page.click(".dbtn", "Edit")
            page.fill("[role='dialog'] input[placeholder='Company name']", "Acme Highways")
            page.click("[role='dialog'] button", "Save changes")
            wait_for(lambda: page.text_of("[role='dialog']") is None, what="the dialog to close")
            # As a user closes it: the window manager asks, and the page writes its pending save first.
            subprocess.run(["wmctrl", "-i", "-c", app.x_window()], check=True)
            self.assertEqual(app.wait_exit(), 0)

        self.assertFalse(os.path.exists(self.file("korvane-data.json")))
        with open(self.file("korvane-data.enc"), "rb") as source:
            raw = source.read()
        for clear in (b"Road Runner", b"Acme", b"crm.contacts"):
            self.assertNotIn(clear, raw)

        with launch_app(BINARY) as app:
            page = RoadPage(app.session)
            companies = self.saved_companies(app)
            page.open_module("CRM")
            page.fill(".crm-view input[placeholder='Search name, company…']", "Road Runner")
            page.click(".crm-row", None)
            wait_for(lambda: page.text_of(".crm-head h2") == "Road Runner", what="the contact")
            shown = page.session.execute("return document.querySelector('.crm-view').textContent")

            page.open_module("AI Chat")
            before = wait_for(page.balance, what="the balance")
            page.fill("textarea[placeholder^='Message the assistant']", "How many contacts do I have?")
            page.click("button[aria-label='Send message']")
            wait_for(lambda: page.balance() not in (None, before), what="the balance to change")
            after = page.balance()
            answer = page.session.execute("return document.body.textContent")

        # The edit was made inside the 300 ms debounce: the close wrote it all the same.
        self.assertEqual(companies, ["Acme Highways"])
        self.assertIn("Acme Highways", shown)
        self.assertLess(after, before)
        self.assertIn("Stand-in answer", answer)
        with urllib.request.urlopen(f"{BROKER_ORIGIN}/__requests", timeout=10) as response:
            self.assertTrue(any(r["path"].endswith("/inference") for r in json.loads(response.read())))

    @staticmethod
    def saved_map(app):
        status, text = app.invoke("enc_load")
        return json.loads(text) if status == "ok" else {}

    def saved_names(self, app):
        return [c["name"] for c in self.saved_map(app).get("crm.contacts", [])]

    def saved_companies(self, app):
        return [c["co"] for c in self.saved_map(app).get("crm.contacts", []) if c["name"] == "Road Runner"]


if __name__ == "__main__":
    unittest.main(verbosity=2)
