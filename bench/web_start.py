#!/usr/bin/env python3
"""The browser build's download size and start time.

Size: the page's four files as served, raw and gzip-compressed (level 9, as a static host would
send them). Start: headless Chromium opens the page from a local server with a fresh profile (an
empty cache and no saves, as a first visit) and the page reports the time from the start of
navigation to the game's first frame that takes input; the median of --runs loads.

  ./web --out build/web/site && bench/web_start.py --site build/web/site
Goals: at most 6 MB compressed, at most 1.5 s to the first interactive frame.
"""
import argparse
import gzip
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "web"))
from web_e2e import Page  # noqa: E402  the same server and browser driver as the end-to-end tests

FILES = ["index.html", "merge-vanguard.js", "merge-vanguard.wasm", "merge-vanguard.data"]


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--site", default="build/web/site")
    p.add_argument("--chromium", default="chromium")
    p.add_argument("--runs", type=int, default=5)
    a = p.parse_args()

    raw_total = packed_total = 0
    for name in FILES:
        with open(os.path.join(a.site, name), "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, 9))
        raw_total += len(data)
        packed_total += packed
        print(f"{name:22} {len(data) / 1e6:7.2f} MB  gzip {packed / 1e6:6.2f} MB")
    print(f"{'page':22} {raw_total / 1e6:7.2f} MB  gzip {packed_total / 1e6:6.2f} MB  (goal <= 6 MB compressed)")

    times = []
    for run in range(a.runs):
        with tempfile.TemporaryDirectory(prefix="mv-web-start-") as work:
            page = Page(a.site, a.chromium, work)
            try:
                status = page.load("first_frame.txt", [], os.path.join(work, "out"), timeout=120)
            finally:
                page.close()
        ms = status.get("firstFrameMs")
        if ms is None:
            sys.exit(f"run {run + 1}: the page reported no first frame: {status}")
        times.append(ms)
        print(f"run {run + 1}: first interactive frame {ms:.0f} ms after navigation")
    print(f"first interactive frame: median {statistics.median(times):.0f} ms, best {min(times):.0f} ms, "
          f"worst {max(times):.0f} ms over {len(times)} loads (goal <= 1500 ms)")


if __name__ == "__main__":
    main()
