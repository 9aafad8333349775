"""The benchmark table of `make bench`: each row measures the app and a baseline doing the same
work side by side in one run, and gives their ratio (app / baseline; lower is better).

usage: run_bench.py BUILD-FOLDER   (inside tools/test-session.sh; the build made by `make build-test`)
"""

import datetime
import gzip
import json
import os
import platform
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "host", "tests", "desktop"))
from webdriver import launch_app, wait_for  # noqa: E402

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
HOST = os.path.join(BUILD, "host")
WEB = os.path.join(ROOT, "web")
ROUND_TRIPS = 2000
# Seconds both windows idle before their memory is read.
SETTLE_S = 5

# The mean time of ROUND_TRIPS calls of a small command through the app's bridge.
BRIDGE_ROUND_TRIPS = f"""
const done = arguments[0];
(async () => {{
  const start = performance.now();
  for (let i = 0; i < {ROUND_TRIPS}; i++) await __KORVANE__.invoke('home_dir', {{}});
  done((performance.now() - start) / {ROUND_TRIPS});
}})();
"""
FIRST_PAINT_EPOCH_MS = ("const p = performance.getEntriesByType('paint')[0];"
                        "return p ? performance.timeOrigin + p.startTime : null;")


def run_json(*command):
    return json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)


def pss_kib(pid):
    """PSS of the process and of its web-content children (the UI and web processes), in KiB."""
    def children(parent):
        found = []
        for task in os.listdir(f"/proc/{parent}/task"):
            with open(f"/proc/{parent}/task/{task}/children") as source:
                found += [int(p) for p in source.read().split()]
        return found + [grand for child in found for grand in children(child)]

    def comm(p):
        with open(f"/proc/{p}/comm") as source:
            return source.read().strip()

    total = 0
    for process in [pid] + [c for c in children(pid) if comm(c).startswith("WebKitWebProces")]:
        with open(f"/proc/{process}/smaps_rollup") as source:
            total += int(re.search(r"^Pss:\s+(\d+) kB", source.read(), re.M).group(1))
    return total


def app_window():
    """First paint (ms after start), bridge round trip (ms) and idle PSS (KiB) of the app."""
    with launch_app(os.path.join(HOST, "korvane")) as app:
        paint = wait_for(lambda: app.session.execute(FIRST_PAINT_EPOCH_MS), what="the first paint")
        start_to_paint = paint - app.started_ns / 1e6
        app.session.set_script_timeout(600_000)
        round_trip = app.session.execute_async(BRIDGE_ROUND_TRIPS)
        time.sleep(SETTLE_S)
        return start_to_paint, round_trip, pss_kib(app.pid)


def bare_window():
    """The same three figures of a bare WebKitGTK window on an almost empty page."""
    started_ms = time.time_ns() / 1e6
    window = subprocess.Popen([os.path.join(HOST, "bare_webview")], stdout=subprocess.PIPE, text=True)
    try:
        figures = json.loads(window.stdout.readline())
        time.sleep(SETTLE_S)
        return figures["paint_epoch_ms"] - started_ms, figures["round_trip_ms"], pss_kib(window.pid)
    finally:
        window.terminate()
        window.wait()


def first_load_js_gzip(dist):
    """Gzip bytes of the scripts index.html loads at once (its script and module preloads)."""
    with open(os.path.join(dist, "index.html")) as source:
        html = source.read()
    scripts = re.findall(r'<script[^>]*\ssrc="([^"]+\.js)"', html) + re.findall(r'<link[^>]*rel="modulepreload"[^>]*href="([^"]+)"', html)
    total = 0
    for script in scripts:
        with open(os.path.join(dist, script.lstrip("/")), "rb") as source:
            total += len(gzip.compress(source.read(), compresslevel=9))
    return total


def minimal_react_dist(folder):
    """Builds a one-component React page with the web app's own vite and React."""
    os.makedirs(folder)
    with open(os.path.join(folder, "index.html"), "w") as out:
        out.write('<!doctype html><html><body><div id="root"></div><script type="module" src="/main.js"></script></body></html>')
    with open(os.path.join(folder, "main.js"), "w") as out:
        out.write('import { createElement } from "react";\nimport { createRoot } from "react-dom/client";\n'
                  'createRoot(document.getElementById("root")).render(createElement("p", null, "Hello"));\n')
    os.symlink(os.path.join(WEB, "node_modules"), os.path.join(folder, "node_modules"))
    subprocess.run([os.path.join(WEB, "node_modules", ".bin", "vite"), "build", folder, "--outDir", os.path.join(folder, "dist"),
                    "--logLevel", "warn"], check=True, cwd=folder)
    return os.path.join(folder, "dist")


def machine():
    with open("/proc/cpuinfo") as source:
        cpu = re.search(r"model name\s*:\s*(.+)", source.read()).group(1).strip()
    with open("/proc/meminfo") as source:
        memory = int(re.search(r"MemTotal:\s+(\d+)", source.read()).group(1)) / 1024 / 1024
    return f"{cpu}, {os.cpu_count()} threads, {memory:.0f} GiB, {platform.system()} {platform.release()}"


def main():
    scratch = tempfile.mkdtemp(prefix="korvane-bench-")
    try:
        large_map = os.path.join(scratch, "large-workspace.json")
        subprocess.run(["node", os.path.join(WEB, "e2e", "large", "generate.mjs"), large_map], check=True)
        kdf = run_json(os.path.join(HOST, "kdf_bench"))
        save = run_json(os.path.join(HOST, "save_bench"), large_map)
        app_paint, app_trip, app_pss = app_window()
        bare_paint, bare_trip, bare_pss = bare_window()
        react = minimal_react_dist(os.path.join(scratch, "react"))
        app_js, react_js = first_load_js_gzip(os.path.join(BUILD, "dist")), first_load_js_gzip(react)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    mib = save["bytes"] / 1024 / 1024
    rows = [
        ("Key derivation (Argon2id, 64 MiB, 3 passes)", "reference Argon2 library", kdf["app_ms"], kdf["baseline_ms"], "ms"),
        (f"enc_save of the large workspace ({mib:.1f} MiB)", "write, flush, rename", save["save_ms"], save["plain_write_ms"], "ms"),
        (f"enc_load of the large workspace ({mib:.1f} MiB)", "plain read", save["load_ms"], save["plain_read_ms"], "ms"),
        ("Bridge round trip (home_dir)", "bare WebKit message handler", app_trip, bare_trip, "ms"),
        ("Cold start to first paint", "bare WebKitGTK window", app_paint, bare_paint, "ms"),
        ("Idle memory (PSS, UI + web process)", "bare WebKitGTK window", app_pss / 1024, bare_pss / 1024, "MiB"),
        ("First-load JavaScript (gzip)", "minimal React page", app_js / 1024, react_js / 1024, "KiB"),
    ]
    print(f"Measured {datetime.date.today().isoformat()} on {machine()}\n")
    head = ("Measure", "Baseline", "Korvane", "Baseline", "Ratio")
    cells = [(m, b, f"{a:.3f} {u}" if a < 1 else f"{a:.1f} {u}", f"{x:.3f} {u}" if x < 1 else f"{x:.1f} {u}",
              f"{a / x:.2f}×") for m, b, a, x, u in rows]
    widths = [max(len(h), *(len(c[i]) for c in cells)) for i, h in enumerate(head)]
    for line in [head, tuple("-" * w for w in widths), *cells]:
        print("| " + " | ".join(c.ljust(w) for c, w in zip(line, widths)) + " |")


if __name__ == "__main__":
    main()
