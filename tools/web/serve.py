#!/usr/bin/env python3
"""Serves the browser build's page on a local port.

--root DIR         the page (index.html and its files), served at /
--scripts DIR      automation scripts, served at /scripts/ (the page's ?script=/scripts/NAME)
--results DIR      accepts POST /results/NAME from the page (?report=1): screenshots, dumps, log
--port N           0 picks a free port; the chosen one is printed as "serving http://127.0.0.1:N/"
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript", ".txt": "text/plain; charset=utf-8"}

    def __init__(self, *args, root, scripts, results, **kwargs):
        self._scripts = scripts
        self._results = results
        super().__init__(*args, directory=root, **kwargs)

    def translate_path(self, path):
        clean = path.split("?", 1)[0].split("#", 1)[0]
        if self._scripts and clean.startswith("/scripts/"):
            name = os.path.basename(clean)
            return os.path.join(self._scripts, name)
        return super().translate_path(path)

    def end_headers(self):
        # Always the build just made: a cached old .wasm beside a new .js fails in odd ways.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_POST(self):
        name = os.path.basename(self.path.split("?", 1)[0])
        if not self._results or not self.path.startswith("/results/") or not name or name.startswith("."):
            self.send_error(404)
            return
        length = int(self.headers.get("Content-Length", "0"))
        if length < 0 or length > 64 << 20:
            self.send_error(413)
            return
        body = self.rfile.read(length)
        tmp = os.path.join(self._results, "." + name + ".part")
        with open(tmp, "wb") as f:
            f.write(body)
        os.replace(tmp, os.path.join(self._results, name))
        self.send_response(204)
        self.end_headers()

    def log_message(self, fmt, *args):
        if os.environ.get("MV_SERVE_VERBOSE"):
            super().log_message(fmt, *args)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that closes the page mid-download is no error of ours.
        if isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True)
    parser.add_argument("--scripts")
    parser.add_argument("--results")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--host", default="127.0.0.1")
    a = parser.parse_args()
    if not os.path.isfile(os.path.join(a.root, "index.html")):
        sys.exit(f"serve: no index.html in {a.root}")
    if a.results:
        os.makedirs(a.results, exist_ok=True)
    handler = functools.partial(Handler, root=os.path.abspath(a.root),
                                scripts=a.scripts and os.path.abspath(a.scripts),
                                results=a.results and os.path.abspath(a.results))
    server = Server((a.host, a.port), handler)
    print(f"serving http://{a.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
