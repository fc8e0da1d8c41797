#!/usr/bin/env python3
"""Serves the built site on this machine with the headers it wants: the
Content-Security-Policy of its page (with frame-ancestors, which only a header
can say), and the right types for WebAssembly, the manifest and the font. The
page, its style, its scripts and its module go gzip-compressed to a browser
that takes it, as a web server in use sends them.

    web/serve.py [--port N] [SITE]      (port 0: any free one; SITE: build-web/site)

Prints "serving http://127.0.0.1:PORT/" once it listens; the tests read it.
"""
import argparse
import functools
import gzip
import http.server
import io
import re
import sys
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".woff2": "font/woff2",
    ".txt": "text/plain; charset=utf-8",
}


def page_policy(site: Path) -> str:
    """The policy the page carries in its <meta>, so that both say the same."""
    match = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"',
                      (site / "index.html").read_text(encoding="utf-8"))
    if not match:
        sys.exit(f"serve: no Content-Security-Policy in {site / 'index.html'}")
    return match.group(1) + "; frame-ancestors 'none'"


# What shrinks when compressed; the pictures and the font are compressed already.
COMPRESSED = {".html", ".css", ".js", ".wasm", ".webmanifest", ".txt"}


class Handler(http.server.SimpleHTTPRequestHandler):
    policy = ""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = Path(self.translate_path(self.path))
        if self.path.split("?", 1)[0].endswith("/"):
            path = path / "index.html"
        takes_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (takes_gzip and path.suffix in COMPRESSED and path.is_file()):
            return super().send_head()
        body = gzip.compress(path.read_bytes(), mtime=0)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(int(path.stat().st_mtime)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(body)

    def end_headers(self):
        self.send_header("Content-Security-Policy", self.policy)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Referrer-Policy", "no-referrer")
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        # Always asked again, so that a new version is seen at once; offline,
        # the service worker answers.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that stops reading (a page closed, a test ended) is no fault.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("site", nargs="?", default="build-web/site")
    args = parser.parse_args()
    site = Path(args.site).resolve()
    Handler.policy = page_policy(site)
    handler = functools.partial(Handler, directory=str(site))
    with Server(("127.0.0.1", args.port), handler) as server:
        print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
