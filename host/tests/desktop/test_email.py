"""Mail accounts in the real window with the real Secret Service: adding one stores its password
under "email.secret." + id and never in the workspace file, editing it without retyping keeps the
password, and removing it deletes the password.

usage: test_email.py PATH-TO-KORVANE   (inside tools/test-session.sh)
"""

import json
import os
import shutil
import subprocess
import sys
import unittest

from webdriver import launch_app, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/host/korvane"
IDENTIFIER = "au.com.velmora.tessaly"
SERVICE = "com.velmora.korvane"
PASSWORD = " mailbox pass with spaces "
QUIET = {"setting.tour.seen": True, "setting.token.autoDaily": False, "setting.ui.activeModule": "email"}

CLICK = """
const [text, scope] = arguments;
const root = scope ? document.querySelector(scope) : document;
const button = root && [...root.querySelectorAll('button')].find((b) => b.textContent.trim() === text);
if (!button || button.disabled) return false;
button.click();
return true;
"""

# Types into a React-controlled input: the native setter, then the input event React listens to.
TYPE = """
const [selector, value] = arguments;
const input = document.querySelector(selector);
if (!input) return false;
Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, value);
input.dispatchEvent(new Event('input', {bubbles: true}));
return true;
"""

# The edit and remove buttons of an account item show on hover; a script click needs no pointer.
ITEM_BUTTON = """
const [title] = arguments;
const button = document.querySelector(`.acctitem button[title="${title}"]`);
if (!button) return false;
button.click();
return true;
"""


def data_file():
    return os.path.join(os.environ["XDG_CONFIG_HOME"], IDENTIFIER, "korvane-data.json")


def write_store(entries):
    os.makedirs(os.path.dirname(data_file()), mode=0o700, exist_ok=True)
    with open(data_file(), "w") as out:
        json.dump(entries, out)


def read_store():
    try:
        with open(data_file()) as stored:
            return json.load(stored)
    except (OSError, ValueError):
        return {}


def keychain(account):
    """The stored secret of (service, account), or None."""
    found = subprocess.run(["secret-tool", "lookup", "service", SERVICE, "account", account],
                           capture_output=True, text=True)
    return found.stdout if found.returncode == 0 else None


class MailAccounts(unittest.TestCase):
    def tearDown(self):
        shutil.rmtree(os.path.dirname(data_file()), ignore_errors=True)

    def test_add_edit_and_remove_an_account(self):
        write_store(QUIET)
        with launch_app(BINARY) as app:
            run = app.session.execute

            def click(text, scope=None):
                wait_for(lambda: run(CLICK, text, scope), 30, what=f"button {text!r}")

            def typed(selector, value):
                wait_for(lambda: run(TYPE, selector, value), 30, what=f"input {selector}")

            def toast(text):
                wait_for(lambda: run("return document.querySelector('.emailtoast')?.textContent ?? ''") == text,
                         30, what=f"toast {text!r}")

            def open_menu():
                wait_for(lambda: run("const a = document.querySelector('.email-view .acct'); a?.click(); return !!a"),
                         30, what="the account box")
                wait_for(lambda: run("return !!document.querySelector('.acctmenu')"), 10, what="the account menu")

            open_menu()
            click("Add mail account", ".acctmenu")
            self.assertTrue(run("return document.querySelector('.setupnote').textContent.includes('keychain')"))
            typed(".setup input[type=email]", "desk@shop.example")
            typed(".setup input[type=password]", PASSWORD)
            click("Add account", ".setup")
            toast("Account added — stored locally (not connected yet)")

            def stored_account():
                return next((a for a in read_store().get("email.accounts", []) if a["email"] == "desk@shop.example"), None)

            account = wait_for(stored_account, 10, what="the stored account")
            self.assertEqual(read_store()["email.accounts"][0], account)
            self.assertEqual(account["imapHost"], "imap.gmail.com")
            key = "email.secret." + account["id"]
            self.assertEqual(keychain(key), PASSWORD)
            with open(data_file()) as stored:
                text = stored.read()
            self.assertNotIn(PASSWORD.strip(), text)
            self.assertNotIn(key, text)

            # Edited without retyping: the stored password is shown and kept.
            open_menu()
            wait_for(lambda: run(ITEM_BUTTON, "Set up / edit account"), 10, what="the edit button")
            wait_for(lambda: run("return document.querySelector('.setup input[type=password]')?.value") == PASSWORD,
                     30, what="the stored password in the dialog")
            typed(".setup input:not([type])", "Desk shop")
            click("Save changes", ".setup")
            toast("Account updated — stored locally (not connected yet)")
            wait_for(lambda: read_store()["email.accounts"][0]["name"] == "Desk shop", 10, what="the new name")
            self.assertEqual(keychain(key), PASSWORD)

            # Removed: the password goes with it.
            open_menu()
            wait_for(lambda: run(ITEM_BUTTON, "Remove account"), 10, what="the remove button")
            click("Remove", ".acctconfirm")
            toast("Account removed (local)")
            wait_for(lambda: keychain(key) is None, 10, what="the password to be deleted")
            wait_for(lambda: stored_account() is None, 10, what="the account to leave the workspace file")
            app.close_window()
            app.wait_exit()


if __name__ == "__main__":
    unittest.main()
