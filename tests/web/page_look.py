#!/usr/bin/env python3
"""Screenshots of the browser build's whole page in headless Chromium, for a person to look at:
the game played in real time (no --headless) by tests/scripts/first_battle.txt, shot as the page
shows it at the home screen, in the battle and with the result popup, in a portrait window and in
a landscape one (the canvas letterboxed), plus the page without WebAssembly and without storage.

  tests/web/page_look.py --site build/web/site --out /tmp/mv-look
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_pipe import Chromium  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Seconds after the first frame at which first_battle.txt shows each screen.
MOMENTS = [("home", 5.0), ("battle", 14.0), ("popup", 37.5)]


def serve(site):
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "tools/web/serve.py"), "--root", site,
                               "--port", "0", "--scripts", os.path.join(ROOT, "tests/scripts")],
                              stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().split()[1]


def play(base, chromium, out, tag, width, height):
    browser = Chromium(chromium, os.path.join(out, "profile-" + tag), width, height)
    try:
        browser.open(base + "index.html?script=/scripts/first_battle.txt&args=--seed%207")
        if not browser.wait_for("window.mvFirstFrameMs !== undefined", 60):
            raise RuntimeError("the game did not start")
        start = time.monotonic()
        for name, at in MOMENTS:
            time.sleep(max(0.0, at - (time.monotonic() - start)))
            browser.screenshot(os.path.join(out, f"page_{tag}_{name}.png"))
    finally:
        browser.close()


def refused(base, chromium, out, name, source):
    browser = Chromium(chromium, os.path.join(out, "profile-" + name), 540, 960)
    try:
        browser.before_load(source)
        browser.open(base + "index.html")
        time.sleep(4)
        browser.screenshot(os.path.join(out, f"page_{name}.png"))
    finally:
        browser.close()


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--site", default=os.path.join(ROOT, "build/web/site"))
    p.add_argument("--chromium", default="chromium")
    p.add_argument("--out", required=True)
    a = p.parse_args()
    os.makedirs(a.out, exist_ok=True)
    server, base = serve(a.site)
    try:
        play(base, a.chromium, a.out, "portrait", 540, 960)
        play(base, a.chromium, a.out, "landscape", 1000, 700)
        refused(base, a.chromium, a.out, "no_wasm", "Object.defineProperty(window, 'WebAssembly', {value: undefined});")
        refused(base, a.chromium, a.out, "no_storage", "Object.defineProperty(window, 'indexedDB', {value: undefined});")
    finally:
        server.terminate()
        server.wait()
    print(f"screenshots in {a.out}")


if __name__ == "__main__":
    main()
