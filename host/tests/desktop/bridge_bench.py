"""Bridge and start-up figures of the real app (a benchmark, not a test: it asserts nothing).

usage: bridge_bench.py PATH-TO-KORVANE   (inside tools/test-session.sh; `ninja bridge_bench`)

Prints, as the page measures them, the round-trip time of window.__KORVANE__.invoke for a
small command and for 1 MiB and 8 MiB arguments and results, and the time from process start
to the page's first paint.
"""

import os
import sys

from webdriver import launch_app, wait_for

BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/host/korvane"
MIB = 1024 * 1024

# Calls invoke(name, args) `runs` times in a row. The arguments are made in the page (a text of
# `size` characters under `key`, when given) so that only the bridge's work is timed. Answers
# [mean ms, what the last call answered].
TIMED_CALLS = """
const [name, args, key, size, runs, done] = arguments;
if (key) args[key] = 'x'.repeat(size);
let answer;
const start = performance.now();
(async () => {
  for (let i = 0; i < runs; i++) {
    answer = await __KORVANE__.invoke(name, args).then(
      (value) => (typeof value === 'string' ? `${value.length} characters` : JSON.stringify(value)),
      (error) => `rejected: ${String(error).slice(0, 60)}`);
  }
  done([(performance.now() - start) / runs, answer]);
})();
"""


def first_paint_ms(app):
    """Milliseconds from process start to the page's first paint."""
    paint_epoch_ms = wait_for(lambda: app.session.execute(
        "const p = performance.getEntriesByType('paint')[0];"
        "return p ? performance.timeOrigin + p.startTime : null;"), what="the first paint")
    return paint_epoch_ms - app.started_ns / 1e6


def report(label, session, name, args, key=None, size=0, runs=1):
    mean, answer = session.execute_async(TIMED_CALLS, name, args, key, size, runs)
    print(f"{label:<46} {mean:9.3f} ms   ({runs} calls; {answer})")


def main():
    with launch_app(BINARY) as app:
        session = app.session
        session.set_script_timeout(600_000)
        print(f"{'start to first paint':<46} {first_paint_ms(app):9.1f} ms")
        report("small: home_dir", session, "home_dir", {}, runs=2000)
        for size, runs in ((MIB, 20), (8 * MIB, 5)):
            path = os.path.join(os.environ.get("HOME", "/tmp"), f"bridge-bench-{size}.txt")
            mib = size // MIB
            # Decoded in full, then refused at the next argument: the bridge alone, no body.
            report(f"{mib} MiB argument, refused after decoding", session,
                   "list_dir", {"showHidden": "no"}, "path", size, runs)
            report(f"{mib} MiB argument: write_text_file", session,
                   "write_text_file", {"path": path}, "content", size, runs)
            report(f"{mib} MiB result: read_text_file", session,
                   "read_text_file", {"path": path, "maxBytes": size}, runs=runs)


if __name__ == "__main__":
    main()
