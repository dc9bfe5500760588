#!/usr/bin/env python3
"""Serves a folder on the loopback, as any static web server would serve the page.

    serve.py FOLDER [PORT]

PORT 0 (the default) takes a free port. Prints "serving http://127.0.0.1:PORT/"
once it listens, then serves until it is ended (SIGTERM or Ctrl+C). Every
file goes with its type, WebAssembly's and the web font's included, and
none is cached by the browser, so a test always sees the files just built.
"""

import functools
import http.server
import signal
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".woff2": "font/woff2",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.split("\n\n")[1].strip(), file=sys.stderr)
        return 2
    port = int(argv[2]) if len(argv) == 3 else 0
    handler = functools.partial(Handler, directory=argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
