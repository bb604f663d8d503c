#!/usr/bin/python3
# Serves the browser version's site as a web server should: each file's precompressed copy
# (.br, else .gz, as make_site.py writes them) to a browser that takes that encoding, with its
# Content-Encoding, the right types, validators and cache headers: a font slice, whose name holds
# the hash of its bytes, is kept for a year; every other file is asked after each time (a 304 when
# it has not changed), so a new version of the site is seen at once.
#
#   serve.py [--bind ADDRESS] [--port PORT] SITE
import argparse
import email.utils
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".txt": "text/plain; charset=utf-8",
    ".png": "image/png",
}
# The encodings the site has copies in, the one that packs best first.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
IMMUTABLE = re.compile(r"\.[0-9a-f]{10}\.woff2$")


def accepted(header):
    """The content codings an Accept-Encoding header takes (those it gives a q of 0 excluded)."""
    taken = set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        coding = fields[0].lower()
        q = 1.0
        for field in fields[1:]:
            if field.startswith("q="):
                try:
                    q = float(field[2:])
                except ValueError:
                    q = 0.0
        if coding and q > 0:
            taken.add(coding)
    return taken


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "TALVERON"
    protocol_version = "HTTP/1.1"
    root = "."

    def do_GET(self):
        self.respond(with_body=True)

    def do_HEAD(self):
        self.respond(with_body=False)

    def resolve(self):
        """The file a request names inside the site, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        full = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        if not full.startswith(self.root + os.sep) or not os.path.isfile(full):
            return None
        return full

    def respond(self, with_body):
        path = self.resolve()
        if path is None:
            self.send_error(404)
            return
        served, coding = path, None
        if not path.endswith((".br", ".gz")):
            taken = accepted(self.headers.get("Accept-Encoding"))
            for name, suffix in ENCODINGS:
                if name in taken and os.path.isfile(path + suffix):
                    served, coding = path + suffix, name
                    break
        stat = os.stat(served)
        etag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}{"-" + coding if coding else ""}"'
        self.send_response(304 if etag in self.none_match() else 200)
        ext = os.path.splitext(path)[1]
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header("Cache-Control", "public, max-age=31536000, immutable"
                         if IMMUTABLE.search(path) else "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        if etag in self.none_match():
            self.end_headers()
            return
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        if with_body:
            with open(served, "rb") as f:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)

    def none_match(self):
        return [tag.strip() for tag in (self.headers.get("If-None-Match") or "").split(",")]

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that goes away in the middle of a file is no fault of the server's.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description="Serves the browser version's site.")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="log no request")
    parser.add_argument("site")
    args = parser.parse_args()
    SiteHandler.root = os.path.realpath(args.site)
    if not os.path.isfile(os.path.join(SiteHandler.root, "index.html")):
        sys.exit(f"serve.py: no site in {args.site} (build it with make web-build)")
    server = SiteServer((args.bind, args.port), SiteHandler)
    server.verbose = not args.quiet
    print(f"TALVERON in the browser: http://{args.bind}:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
