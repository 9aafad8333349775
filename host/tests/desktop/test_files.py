"""The Files view in the real window with a real folder under the session's home: browse, create,
rename, cut and paste, the freedesktop trash, quick look, the duplicates finder and a question to
the stand-in broker.

usage: test_files.py PATH-TO-KORVANE BROKER-ORIGIN   (inside tools/test-session.sh)
"""

import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from webdriver import ELEMENT, Page, launch_app, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/host/korvane"
BROKER_ORIGIN = sys.argv.pop(1) if len(sys.argv) > 1 else "http://127.0.0.1:45170"
IDENTIFIER = "au.com.velmora.tessaly"
BROKER_SERVER = os.path.join(os.path.dirname(__file__), "..", "..", "..", "web", "e2e", "broker", "server.mjs")
PNG = base64.b64decode("iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAAEUlEQVR42mNk+M9QzwAEjDAGACCDAv8cI7IoAAAAAElFTkSuQmCC")
# A one-page PDF with the text "Hello PDF".
PDF = (b"%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
       b"3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 100]/Contents 4 0 R/Resources<</Font<</F1 5 0 R>>>>>>endobj\n"
       b"4 0 obj<</Length 44>>stream\nBT /F1 18 Tf 20 40 Td (Hello PDF) Tj ET\nendstream endobj\n"
       b"5 0 obj<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n")
NOTES = "Quarterly notes: revenue up, costs flat.\n"
SIGN_IN = {"email": "files@example.com", "code": "123456"}


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb" if isinstance(content, bytes) else "w") as out:
        out.write(content)


def post(url, body):
    request = urllib.request.Request(url, data=json.dumps(body).encode(), method="POST",
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=10) as response:
        return json.loads(response.read() or b"null")


class FilesView(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        home = os.environ["HOME"]
        cls.work = tempfile.mkdtemp(prefix="work-", dir=home)
        cls.trash = os.path.join(os.environ.get("XDG_DATA_HOME", os.path.join(home, ".local", "share")), "Trash", "files")
        write(os.path.join(cls.work, "notes.txt"), NOTES)
        write(os.path.join(cls.work, "photo.png"), PNG)
        write(os.path.join(cls.work, "report.pdf"), PDF)
        write(os.path.join(cls.work, ".dotfile"), "never listed")
        write(os.path.join(cls.work, "sub", "inner.txt"), "inner")
        write(os.path.join(cls.work, "dups", "a.txt"), "0123456789")
        write(os.path.join(cls.work, "dups", "old", "A.TXT"), "abcdefghij")
        write(os.path.join(cls.work, "dups", "unique.txt"), "x")
        app_data = os.path.join(os.environ["XDG_CONFIG_HOME"], IDENTIFIER)
        os.makedirs(app_data, mode=0o700, exist_ok=True)
        settings = {"files.root": cls.work, "files.sort": 1, "tour.seen": True, "token.autoDaily": False}
        write(os.path.join(app_data, "korvane-data.json"), json.dumps({f"setting.{k}": v for k, v in settings.items()}))
        os.chmod(os.path.join(app_data, "korvane-data.json"), 0o600)
        port = BROKER_ORIGIN.rsplit(":", 1)[1]
        cls.broker = subprocess.Popen(["node", BROKER_SERVER, port], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        if not cls.broker.stdout.readline():
            # The port is taken, most likely by another run's stand-in broker: use that one.
            cls.broker.wait()
            cls.broker = None
            urllib.request.urlopen(f"{BROKER_ORIGIN}/__requests", timeout=10).close()
        cls.launch = launch_app(BINARY)
        cls.app = cls.launch.__enter__()
        cls.session = cls.app.session
        cls.page = Page(cls.session)
        wait_for(lambda: cls.names(), what="the listing")

    @classmethod
    def tearDownClass(cls):
        cls.launch.__exit__(None, None, None)
        if cls.broker:
            cls.broker.terminate()
            cls.broker.wait()
        shutil.rmtree(cls.work, ignore_errors=True)

    # --- page helpers -------------------------------------------------------------------------

    @classmethod
    def names(cls):
        return cls.session.execute("return [...document.querySelectorAll('.frow .fnametext')].map((e) => e.textContent)")

    def context_action(self, name, action):
        row = self.page.element(".frow .fnametext", name)
        self.session.execute(
            "const r = arguments[0].getBoundingClientRect();"
            "arguments[0].dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, clientX: r.left + 5, clientY: r.top + 5}));", {ELEMENT: row})
        self.page.click(".ctxmenu .ci", action)

    def open_folder(self, name):
        self.page.click(".frow .fnametext", name)
        wait_for(lambda: self.session.execute("return document.querySelector('.crumb .here')?.textContent") == name, what=name)

    def toast(self, text):
        return wait_for(lambda: self.session.execute("return document.querySelector('.fstoast')?.textContent") == text, what=text)

    # --- tests --------------------------------------------------------------------------------

    def setUp(self):
        # Each test starts in the workspace root, whatever the one before left open.
        self.session.execute("document.querySelector('.fsmodal')?.click()")
        self.page.click(".tnode.root .tnodename")
        wait_for(lambda: "notes.txt" in self.names(), what="the root listing")

    def listing_is(self, expected):
        try:
            wait_for(lambda: self.names() == expected, timeout=10, what="the listing")
        except TimeoutError:
            self.assertEqual(self.names(), expected)

    def test_1_browse_without_dot_names_and_into_a_sub_folder(self):
        self.listing_is(["dups", "sub", "notes.txt", "photo.png", "report.pdf"])
        self.open_folder("sub")
        self.listing_is(["inner.txt"])
        self.page.click("button[aria-label='Go to parent folder']")
        wait_for(lambda: "sub" in self.names(), what="the parent listing")

    def test_2_quick_look_of_text_image_and_pdf(self):
        self.page.click(".frow .fnametext", "notes.txt")
        wait_for(lambda: self.session.execute("return document.querySelector('.qvtext')?.textContent") == NOTES, what="the text")
        self.page.click(".frow .fnametext", "photo.png")
        width = self.session.execute_async(
            "const done = arguments[0]; const check = () => { const i = document.querySelector('.fp-img');"
            " if (i && i.complete) done(i.naturalWidth); else setTimeout(check, 50); }; check();")
        self.assertEqual(width, 2)
        self.page.click(".frow .fnametext", "report.pdf")
        frame = self.session.execute("const f = document.querySelector('iframe.fp-doc'); return [f.getAttribute('sandbox'), f.src.length > 0]")
        self.assertEqual(frame, ["allow-scripts allow-same-origin", True])
        self.page.click(".fprev-x")

    def test_3_create_rename_cut_and_paste(self):
        self.page.click("button[aria-label='Create a new folder in the current folder']")
        self.page.send_keys(".fsminp", "  Q3  \ue007")
        self.toast("Folder “Q3” created.")
        self.assertTrue(os.path.isdir(os.path.join(self.work, "Q3")))

        write(os.path.join(self.work, "draft.txt"), "draft")
        self.page.click("button[title='Reload the list']")
        wait_for(lambda: "draft.txt" in self.names(), what="draft.txt")
        self.context_action("draft.txt", "Rename")
        self.session.execute("document.querySelector('.fsminp').select()")
        self.page.send_keys(".fsminp", "renamed.txt\ue007")
        self.toast("Renamed.")
        self.assertTrue(os.path.isfile(os.path.join(self.work, "renamed.txt")))

        self.context_action("renamed.txt", "Cut")
        self.open_folder("Q3")
        self.page.click("button[aria-label='Paste']")
        self.toast("Moved “renamed.txt”.")
        self.assertTrue(os.path.isfile(os.path.join(self.work, "Q3", "renamed.txt")))
        self.assertFalse(os.path.exists(os.path.join(self.work, "renamed.txt")))

    def test_4_trash_goes_to_the_freedesktop_trash(self):
        write(os.path.join(self.work, "old-draft.txt"), "bin me")
        self.page.click("button[title='Reload the list']")
        wait_for(lambda: "old-draft.txt" in self.names(), what="old-draft.txt")
        self.context_action("old-draft.txt", "Move to Trash")
        self.page.click(".fsmbtn.danger")
        self.toast("Moved “old-draft.txt” to the Trash.")
        self.assertFalse(os.path.exists(os.path.join(self.work, "old-draft.txt")))
        self.assertIn("old-draft.txt", os.listdir(self.trash))

    def test_5_duplicates_finder_on_a_prepared_tree(self):
        self.open_folder("dups")
        self.page.click("button[aria-label='Scan this folder for duplicate files']")
        summary = wait_for(lambda: self.session.execute("return document.querySelector('.dupstat span')?.textContent"), what="the summary")
        self.assertEqual(summary, "1 duplicate group · 10 B wasted space")
        paths = self.session.execute("return [...document.querySelectorAll('.duppath')].map((e) => e.textContent)")
        self.assertEqual(sorted(paths), sorted([os.path.join(self.work, "dups", "a.txt"), os.path.join(self.work, "dups", "old", "A.TXT")]))
        self.session.execute("document.querySelectorAll('.dupitem .da.danger')[1].click()")
        self.session.execute("document.querySelectorAll('.fsmodal')[1].querySelector('.fsmbtn.danger').click()")
        wait_for(lambda: self.session.execute("return document.querySelector('.dupempty h3')?.textContent") == "No duplicates found", what="the empty list")
        self.assertEqual(len([p for p in paths if not os.path.exists(p)]), 1)
        self.page.click(".dupcard .fprev-x")

    def test_6_question_about_a_file_reaches_the_stand_in_broker(self):
        token = post(f"{BROKER_ORIGIN}/api/v1/auth/otp/verify", SIGN_IN)["access_token"]
        self.assertEqual(self.app.invoke("keychain_set", {"key": "jwt", "value": token}), ["ok", None])
        self.page.click(".frow .fnametext", "notes.txt")
        self.page.click(".fp-btn.primary")
        answer = wait_for(lambda: self.session.execute("return document.querySelector('.thread .cost') ? document.querySelectorAll('.thread .bub')[1].textContent : null"),
                          what="the answer")
        self.assertIn("Stand-in answer (en): Summarize the file “notes.txt” for me.", answer)
        with urllib.request.urlopen(f"{BROKER_ORIGIN}/__requests", timeout=10) as response:
            inference = [r for r in json.loads(response.read()) if r["path"].endswith("/inference")][-1]
        self.assertTrue(inference["body"]["messages"][1]["content"].endswith(f"Content:\n{NOTES.strip()}"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
