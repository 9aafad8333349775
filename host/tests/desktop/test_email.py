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

from webdriver import Page, launch_app, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/host/korvane"
IDENTIFIER = "au.com.velmora.tessaly"
SERVICE = "com.velmora.korvane"
PASSWORD = " mailbox pass with spaces "
QUIET = {"setting.tour.seen": True, "setting.token.autoDaily": False, "setting.ui.activeModule": "email"}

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
            page = Page(app.session)

            def toast(text):
                wait_for(lambda: run("return document.querySelector('.emailtoast')?.textContent ?? ''") == text,
                         30, what=f"toast {text!r}")

            def open_menu():
                wait_for(lambda: run("const a = document.querySelector('.email-view .acct'); a?.click(); return !!a"),
                         30, what="the account box")
                wait_for(lambda: run("return !!document.querySelector('.acctmenu')"), 10, what="the account menu")

            open_menu()
            page.click_button("Add mail account", ".acctmenu")
            self.assertTrue(run("return document.querySelector('.setupnote').textContent.includes('keychain')"))
            page.set_value(".setup input[type=email]", "desk@shop.example")
            page.set_value(".setup input[type=password]", PASSWORD)
            page.click_button("Add account", ".setup")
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
            page.set_value(".setup input:not([type])", "Desk shop")
            page.click_button("Save changes", ".setup")
            toast("Account updated — stored locally (not connected yet)")
            wait_for(lambda: read_store()["email.accounts"][0]["name"] == "Desk shop", 10, what="the new name")
            self.assertEqual(keychain(key), PASSWORD)

            # Removed: the password goes with it.
            open_menu()
            wait_for(lambda: run(ITEM_BUTTON, "Remove account"), 10, what="the remove button")
            page.click_button("Remove", ".acctconfirm")
            toast("Account removed (local)")
            wait_for(lambda: keychain(key) is None, 10, what="the password to be deleted")
            wait_for(lambda: stored_account() is None, 10, what="the account to leave the workspace file")
            app.close_window()
            app.wait_exit()


if __name__ == "__main__":
    unittest.main()
