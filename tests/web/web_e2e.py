#!/usr/bin/env python3
"""The browser build against the desktop build, in headless Chromium.

Each case plays one QA script twice from a fresh save with the same seed: headless on the desktop
build, and in the page (served locally, run in headless Chromium, the script passed in the address,
dumps and screenshots posted back by the page). The named dumps must agree on the board, the coins
and, for battles, the result and the level. Then the page is loaded again in the same browser
profile (saves in IndexedDB) and must show the board and the coins the desktop build shows when
started again on its data folder, and the coins (after a battle also the board) the run ended with.
Last, the page must tell a browser without WebAssembly that it cannot run, and one without storage
that progress will not be kept (the game still starting); and with --probe, the web-request probe
(WebRequestProbe.cpp) checks the browser's fetch behind the engine's request API.

  tests/web/web_e2e.py --site build/web/site --desktop build/release/app/merge-vanguard
Exit status 0 when every case agrees, 1 otherwise.
"""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

from chromium_pipe import Chromium

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SEED = "7"


@dataclass
class Case:
    name: str
    script: str
    dumps: list          # dumps of the script compared between the builds
    keys: list = field(default_factory=lambda: ["board", "coins"])
    reload: str = ""     # the first run's dump whose `reload_keys` a reload of the page must show
    reload_keys: list = field(default_factory=lambda: ["board", "coins"])


CASES = [
    # A new player's first merge is the tutorial's lesson (the ad offers only show once it is done).
    Case("first merge, in the tutorial", "tutorial.txt",
         ["tutorial_01_merge.json", "tutorial_03_battle.json", "tutorial_04_level2.json", "tutorial_07_drag.json",
          "tutorial_09_level3.json"],
         reload="tutorial_09_level3.json"),
    Case("first battle won", "first_battle.txt",
         ["battle_01_home.json", "battle_04_result.json", "battle_06_home.json"],
         keys=["board", "coins", "battle.result", "battle.levelNumber"], reload="battle_06_home.json"),
]


def pick(dump, key):
    value = dump
    for part in key.split("."):
        value = value.get(part) if isinstance(value, dict) else None
    return value


def rounded(value):
    """Floats to a tenth: canvas centres are layout, the same to a fraction of a pixel."""
    if isinstance(value, float):
        return round(value, 1)
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    if isinstance(value, list):
        return [rounded(v) for v in value]
    return value


def compare(a, b, keys):
    problems = []
    for key in keys:
        va, vb = rounded(pick(a, key)), rounded(pick(b, key))
        if va != vb:
            problems.append(f"{key}: desktop {json.dumps(va)[:300]} / browser {json.dumps(vb)[:300]}")
    return problems


def run_desktop(exe, script, out):
    os.makedirs(out, exist_ok=True)
    cmd = [exe, "--headless", "--seed", SEED, "--data-dir", os.path.join(out, "data"), "--script", script]
    r = subprocess.run(cmd, cwd=out, capture_output=True, text=True, timeout=600)
    if r.returncode != 0:
        raise RuntimeError(f"desktop run failed ({r.returncode}): {r.stderr[-2000:]}")


class Page:
    """The local server and one Chromium profile, kept between loads so IndexedDB survives."""

    def __init__(self, site, chromium, work):
        self.chromium = chromium
        self.profile = os.path.join(work, "profile")
        self.results = os.path.join(work, "results")
        os.makedirs(self.results, exist_ok=True)
        self.server = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, "tools/web/serve.py"), "--root", site, "--port", "0",
             "--scripts", os.path.join(ROOT, "tests/scripts"), "--results", self.results],
            stdout=subprocess.PIPE, text=True)
        line = self.server.stdout.readline()
        if not line.startswith("serving "):
            raise RuntimeError("the page server did not start")
        self.base = line.split()[1]

    def load(self, script, args, out, timeout=600):
        """Loads the page with `script`, waits for its results; returns the status record."""
        shutil.rmtree(self.results, ignore_errors=True)
        os.makedirs(self.results)
        query = f"?report=1&script=/scripts/{script}&args=" + "%20".join(args)
        browser = subprocess.Popen(
            [self.chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
             "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={self.profile}",
             "--window-size=540,960", self.base + "index.html" + query],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        status = os.path.join(self.results, "_status.json")
        try:
            deadline = time.monotonic() + timeout
            while not os.path.exists(status):
                if time.monotonic() > deadline:
                    raise RuntimeError(f"the page did not finish {script} within {timeout} s")
                if browser.poll() is not None:
                    raise RuntimeError(f"Chromium ended ({browser.returncode}) before the page finished {script}")
                time.sleep(0.2)
        finally:
            os.killpg(browser.pid, signal.SIGTERM)
            try:
                browser.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(browser.pid, signal.SIGKILL)
                browser.wait()
        shutil.copytree(self.results, out, dirs_exist_ok=True)
        with open(status) as f:
            return json.load(f)

    def close(self):
        self.server.terminate()
        self.server.wait()


# What the page must say when the browser lacks what the game needs: (name, script run before the
# page's own, JavaScript that is true once the page reacted, whether the game must still start).
REFUSALS = [
    ("the page without WebAssembly", "Object.defineProperty(window, 'WebAssembly', {value: undefined});",
     "document.getElementById('fatal').textContent.includes('needs WebAssembly')", False),
    ("the page without storage", "Object.defineProperty(window, 'indexedDB', {value: undefined});",
     "document.getElementById('notice').textContent.includes('progress is lost')", True),
]


def check_refusals(site, chromium, work):
    page = Page(site, chromium, work)
    failures = 0
    try:
        for name, source, reacted, starts in REFUSALS:
            browser = Chromium(chromium, os.path.join(work, "profile-" + name.split()[-1]))
            try:
                browser.before_load(source)
                browser.open(page.base + "index.html")
                ok = browser.wait_for(reacted, 30)
                if ok and starts:
                    ok = browser.wait_for("window.mvFirstFrameMs !== undefined", 60)
                browser.screenshot(os.path.join(work, name.replace(" ", "_") + ".png"))
            finally:
                browser.close()
            failures += not ok
            print(("ok   " if ok else "FAIL ") + name + ("" if ok else ": the page did not say so"))
    finally:
        page.close()
    return failures


def check_probe(probe, chromium, work):
    """Runs the web-request probe (WebRequestProbe.cpp, staged in `probe`) and prints its cases."""
    results = os.path.join(work, "results")
    os.makedirs(results, exist_ok=True)
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "tools/web/serve.py"), "--root", probe,
                               "--port", "0", "--results", results], stdout=subprocess.PIPE, text=True)
    base = server.stdout.readline().split()[1]
    browser = Chromium(chromium, os.path.join(work, "profile"))
    try:
        browser.open(base + "index.html")
        browser.wait_for("document.getElementById('out').textContent.includes('done ')", 60)
        lines = (browser.evaluate("document.getElementById('out').textContent") or "").splitlines()
    finally:
        browser.close()
        server.terminate()
        server.wait()
    for line in lines:
        if line.startswith(("ok ", "FAIL ")):
            status, name = line.split(" ", 1)
            print(("ok   " if status == "ok" else "FAIL ") + "web request: " + name)
    done = [l for l in lines if l.startswith("done ")]
    if not done:
        print("FAIL web request probe: it did not finish")
        return 1
    return int(done[0].split()[1]) > 0


def load_json(path):
    with open(path) as f:
        return json.load(f)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--site", default=os.path.join(ROOT, "build/web/site"))
    p.add_argument("--desktop", default=os.path.join(ROOT, "build/release/app/merge-vanguard"))
    p.add_argument("--chromium", default="chromium")
    p.add_argument("--probe", help="the staged web-request probe (see ./test --web); skipped when not given")
    p.add_argument("--work", help="keeps dumps and screenshots here (default: a temporary folder)")
    a = p.parse_args()
    a.site, a.desktop = os.path.abspath(a.site), os.path.abspath(a.desktop)  # the runs change folder
    work = os.path.abspath(a.work or tempfile.mkdtemp(prefix="mv-web-e2e-"))
    failures = 0
    for case in CASES:
        tag = case.script.removesuffix(".txt")
        base = os.path.join(work, tag)
        shutil.rmtree(base, ignore_errors=True)
        script = os.path.join(ROOT, "tests/scripts", case.script)
        page = Page(a.site, a.chromium, base)
        try:
            run_desktop(a.desktop, script, os.path.join(base, "desktop"))
            browser_out = os.path.join(base, "browser")
            status = page.load(case.script, ["--headless", "--seed", SEED], browser_out)
            problems = [] if status.get("status") == 0 else [f"the page's run ended with status {status}"]
            for dump in case.dumps:
                try:
                    d = load_json(os.path.join(base, "desktop", dump))
                    b = load_json(os.path.join(browser_out, dump))
                except (OSError, ValueError) as e:
                    problems.append(f"{dump}: {e}")
                    continue
                problems += [f"{dump}: {x}" for x in compare(d, b, case.keys)]
            if case.reload:
                # The page again, in the same profile: it must find what the desktop build finds
                # when started again on its data folder (a new player who has not fought yet gets
                # the tutorial board back on both), and the coins the first run ended with.
                reload_script = os.path.join(ROOT, "tests/scripts/web_reload.txt")
                run_desktop(a.desktop, reload_script, os.path.join(base, "desktop"))
                reload_out = os.path.join(base, "reload")
                page.load("web_reload.txt", ["--headless", "--seed", SEED], reload_out)
                reloaded = load_json(os.path.join(reload_out, "web_reload.json"))
                problems += [f"after reload: {x}" for x in
                             compare(load_json(os.path.join(base, "desktop", "web_reload.json")), reloaded,
                                     ["board", "coins"])]
                problems += [f"after reload, against the first run: {x}" for x in
                             compare(load_json(os.path.join(browser_out, case.reload)), reloaded,
                                     case.reload_keys)]
        except (RuntimeError, subprocess.TimeoutExpired) as e:
            problems = [str(e)]
        finally:
            page.close()
        failures += bool(problems)
        print(("FAIL " if problems else "ok   ") + case.name + (f" ({status.get('firstFrameMs', 0):.0f} ms to the first frame)" if not problems else ""))
        for x in problems:
            print("     " + x)
    failures += check_refusals(a.site, a.chromium, os.path.join(work, "refusals"))
    if a.probe:
        failures += check_probe(os.path.abspath(a.probe), a.chromium, os.path.join(work, "probe"))
    print(f"dumps and screenshots in {work}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
