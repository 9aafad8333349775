"""Printing from the Accounting view in the real window: the transactions report's "Print / Save as
PDF" button and an invoice's "Print" button open the GTK print dialog, its "Print to File" printer
writes a PDF with the page's text even when the user lingers in the dialog longer than the hidden
frame's 2 s removal timer, and cancelling leaves the app printing and closing as before.

The web view ignores window.print() while a WebDriver session controls it, so a first run under
WebDriver only measures where the buttons are; a second run of the app as a user starts it is
driven through the X server with xdotool (clicks at the measured places, keys into the dialog).

usage: test_print.py PATH-TO-KORVANE   (inside tools/test-session.sh)
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from webdriver import launch_app, wait_for

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/host/korvane"
IDENTIFIER = "au.com.velmora.tessaly"
# Past the frame's removal timer (2 s after print() is called) before the dialog is answered.
LINGER = 3.0
# Enough rows for a report of several pages; the last one must reach the PDF too.
TRANSACTIONS = [{"id": f"tx-{n}", "date": "02/03/2026", "party": f"Quillfeather Bakery {n:03d}", "kind": "in",
                 "amount": 1000000 + n, "category": "Sales revenue", "taxRate": 10, "status": "ok"} for n in range(120)]
INVOICE = {"id": "inv-1", "type": "invoice", "code": "INV-260302-01", "customer": "Marlow Tide Cafe",
           "customerInfo": "12 Rye Lane", "date": "02/03/2026", "vatRate": 10, "note": "Thank you for your order",
           "items": [{"id": "li-1", "desc": "Sourdough starter kit", "qty": 3, "price": 250000}], "createdAt": 1}
STORE = {"setting.tour.seen": True, "setting.token.autoDaily": False, "setting.ui.activeModule": "accounting",
         "accounting.tx": TRANSACTIONS, "accounting.invoices": [INVOICE]}

# The centres of the tabs and print buttons in page coordinates; the Invoices tab is left open.
MEASURE = """
const centre = (e) => { const r = e.getBoundingClientRect(); return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)]; };
const tab = (text) => [...document.querySelectorAll('.acttabs .atab')].find((b) => b.textContent.trim() === text);
const report = [...document.querySelectorAll('button.tbtn')].find((b) => b.textContent.trim() === 'Print / Save as PDF');
if (!report || !document.body.innerText.includes('Quillfeather Bakery 000')) return null;
if (!window.__measured) { window.__measured = {transactions: centre(tab('Transactions')), invoices: centre(tab('Invoices & Quotes')), report: centre(report)}; tab('Invoices & Quotes').click(); }
const invoice = document.querySelector('.txtable button.rowbtn[aria-label="Print"]');
return invoice ? {...window.__measured, invoice: centre(invoice)} : null;
"""


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=False).stdout.split()


def geometry(window):
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
                           check=True).stdout
    values = dict(line.split("=", 1) for line in shell.split())
    return [int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT")]


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, check=True).stdout


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


class UserApp:
    """The app started as a user starts it (no WebDriver), in `folder`: the print dialog's "Print to
    File" writes output.pdf into the working folder when nothing else is set."""

    def __init__(self, binary, folder):
        self.folder = folder
        self.errors = open(os.path.join(folder, "stderr.txt"), "w")
        self.process = subprocess.Popen([os.path.abspath(binary)], cwd=folder, stderr=self.errors)
        self.window = wait_for(lambda: (self.windows() or [None])[0], 30, what="the app's window")

    def windows(self, *criteria):
        return xdotool("search", "--all", "--onlyvisible", "--pid", str(self.process.pid), *criteria)

    def dialog(self):
        found = self.windows("--name", "^Print$")
        return found[0] if found else None

    def click(self, point):
        x, y = geometry(self.window)[:2]
        xdotool("mousemove", "--sync", str(x + point[0]), str(y + point[1]))
        time.sleep(0.2)
        xdotool("click", "1")

    def open_print_dialog(self, points):
        """Clicks the points in turn until the print dialog shows: the first tries may land while
        the page is still loading."""
        for _ in range(8):
            for point in points:
                self.click(point)
                time.sleep(0.3)
            try:
                return wait_for(self.dialog, 5, what="the print dialog")
            except TimeoutError:
                continue
        raise AssertionError("the print dialog never opened")

    def press(self, dialog, key):
        xdotool("windowactivate", "--sync", dialog)
        time.sleep(0.3)
        xdotool("key", "--clearmodifiers", key)

    def answer_dialog(self, dialog, key):
        self.press(dialog, key)
        wait_for(lambda: self.dialog() is None, 20, what="the print dialog to close")

    def print_to_file(self, points):
        """Opens the dialog, picks "Print to File", lingers, prints; the PDF's path."""
        dialog = self.open_print_dialog(points)
        # The dialog opens with no printer chosen; the first Down picks the only one.
        self.press(dialog, "Down")
        time.sleep(LINGER)
        self.answer_dialog(dialog, "Return")
        path = os.path.join(self.folder, "output.pdf")
        sizes = []

        def written():
            sizes.append(os.path.getsize(path) if os.path.exists(path) else 0)
            return len(sizes) > 4 and sizes[-1] > 0 and len(set(sizes[-5:])) == 1

        wait_for(written, 30, 0.2, what="the PDF")
        return path

    def close(self):
        subprocess.run(["wmctrl", "-i", "-c", self.window], check=False)
        try:
            return self.process.wait(20)
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
            self.errors.close()


class Printing(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A profile of its own: the store, and GTK's settings with the file printer alone, so no
        # print server on the machine adds printers (or waits) to the dialog.
        cls.profile = tempfile.mkdtemp(prefix="print-", dir=os.environ["HOME"])
        cls.saved_env = {name: os.environ[name] for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME")}
        os.environ["XDG_CONFIG_HOME"] = os.path.join(cls.profile, "config")
        os.environ["XDG_DATA_HOME"] = os.path.join(cls.profile, "data")
        app_data = os.path.join(cls.profile, "config", IDENTIFIER)
        os.makedirs(app_data, mode=0o700)
        with open(os.path.join(app_data, "korvane-data.json"), "w") as out:
            json.dump(STORE, out)
        os.chmod(os.path.join(app_data, "korvane-data.json"), 0o600)
        os.makedirs(os.path.join(cls.profile, "config", "gtk-3.0"))
        with open(os.path.join(cls.profile, "config", "gtk-3.0", "settings.ini"), "w") as out:
            out.write("[Settings]\ngtk-print-backends=file\n")

        with launch_app(BINARY) as app:
            cls.points = wait_for(lambda: app.session.execute(MEASURE), 30, what="the print buttons")
            measured_on = geometry(app.x_window())
        cls.folder = os.path.join(cls.profile, "out")
        os.makedirs(cls.folder)
        cls.app = UserApp(BINARY, cls.folder)
        # The points hold only while the window has the size and place it had when measured.
        wait_for(lambda: geometry(cls.app.window) == measured_on, 10, what="the window's measured geometry")

    @classmethod
    def tearDownClass(cls):
        if cls.app.process.poll() is None:
            cls.app.close()
        shutil.rmtree(cls.profile, ignore_errors=True)
        os.environ.update(cls.saved_env)

    def tearDown(self):
        # A failed test may leave the dialog open; it would hold the next test's clicks.
        if self.app.process.poll() is None and self.app.dialog():
            self.app.answer_dialog(self.app.dialog(), "Escape")
        # The dialog asks before it overwrites a file: each print starts without one.
        path = os.path.join(self.folder, "output.pdf")
        if os.path.exists(path):
            os.remove(path)

    def assertPdfHolds(self, path, texts):
        with open(path, "rb") as pdf:
            self.assertEqual(pdf.read(5), b"%PDF-")
        text = pdf_text(path)
        for expected in texts:
            self.assertIn(expected, text)
        return pdf_pages(path)

    def report_points(self):
        return [self.points["transactions"], self.points["report"]]

    def test_1_report_prints_every_page_after_a_slow_answer(self):
        path = self.app.print_to_file(self.report_points())
        pages = self.assertPdfHolds(path, ["TRANSACTIONS REPORT", "Quillfeather Bakery 000", "Quillfeather Bakery 119",
                                           "Generated by Korvane · Accounting"])
        self.assertGreater(pages, 1)

    def test_2_invoice_prints_from_its_row(self):
        path = self.app.print_to_file([self.points["invoices"], self.points["invoice"]])
        pages = self.assertPdfHolds(path, ["INV-260302-01", "Marlow Tide Cafe", "Sourdough starter kit",
                                           "Thank you for your order"])
        self.assertGreaterEqual(pages, 1)

    def test_3_cancel_leaves_the_app_printing_and_closing_normally(self):
        dialog = self.app.open_print_dialog(self.report_points())
        time.sleep(LINGER)
        self.app.answer_dialog(dialog, "Escape")
        self.assertFalse(os.path.exists(os.path.join(self.folder, "output.pdf")))
        self.assertIsNone(self.app.process.poll())

        path = self.app.print_to_file(self.report_points())
        self.assertPdfHolds(path, ["TRANSACTIONS REPORT", "Quillfeather Bakery 119"])
        self.assertEqual(self.app.close(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
