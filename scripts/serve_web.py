"""Serves web/ to phones on the same network: HTTPS with a certificate from a local root of our own
(local_ca.py; phones let a page read their motion only over HTTPS, and take its service worker only
from a certificate they trust), and the addresses to open printed. Stops at Ctrl-C.

  serve_web.py [PORT] [--host ADDRESS] [--root DIR] [--certificates DIR] [--plain]

The root is made on first use and kept (by default in ~/.local/share/quakestone/local-ca); the
player installs it on the phone once, downloaded from /local-root.crt (docs/web.md has the steps).

Each file goes out as the build's Brotli or gzip copy beside it (FILE.br, FILE.gz) when the browser
takes that encoding (an encoding given q=0 is refused), with its type, length and a hash of the
bytes sent as its ETag, so each encoding has its own; the browser checks back with that tag every
time (the names carry no hash), so a new build is seen at once and an unchanged file costs one 304.
A Range request gets its part of those bytes (206). Only files whose real path lies inside the
served folder are served: a link out of it is not followed. Every connection has its own thread
from the start, TLS handshake included, and has client_seconds to send the head of each request
(the handshake too), so a silent or trickling client is cut off and holds up nobody, as is one
that takes nothing of an answer for stalled_seconds; a client cut off or gone is one line on
standard error. --plain serves HTTP instead (the browser tests and the
benchmark, on 127.0.0.1), and a port of 0 takes any free one; a line "play: open URL" names each
address."""
import argparse
import hashlib
import http.server
import io
import pathlib
import re
import socket
import ssl
import sys
import threading

import local_ca

root = pathlib.Path(__file__).resolve().parent.parent
types = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
         ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".json": "application/json", ".png": "image/png",
         ".webmanifest": "application/manifest+json"}
encodings = [("br", ".br"), ("gzip", ".gz")]  # preferred first among equal weights
client_seconds = 10  # for a request's head to arrive whole, the TLS handshake for the first
stalled_seconds = 20  # a client that takes none of an answer for this long is cut off
root_certificate_path = "/local-root.crt"


def lan_addresses():
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        probe.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the outgoing interface
        return [probe.getsockname()[0]]
    except OSError:
        return []
    finally:
        probe.close()


def encoding_weights(header):
    """Accept-Encoding as {name: q}; a q that cannot be read counts as 0."""
    weights = {}
    for part in header.split(","):
        name, *parameters = [piece.strip() for piece in part.split(";")]
        weight = 1.0
        for parameter in parameters:
            key, _, value = parameter.partition("=")
            if key.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        if name:
            weights[name.lower()] = weight
    return weights


def byte_range(header, size):
    """The (first, last) bytes a `Range: bytes=...` header asks for, None to send the whole (no
    header, another unit, several ranges) or "unsatisfiable"."""
    found = re.fullmatch(r"\s*bytes\s*=\s*(\d*)\s*-\s*(\d*)\s*", header or "")
    if not found or found.group(1) == found.group(2) == "":
        return None
    first, last = found.group(1), found.group(2)
    if first == "":
        length = int(last)
        return (max(0, size - length), size - 1) if length > 0 and size > 0 else "unsatisfiable"
    first, last = int(first), min(int(last), size - 1) if last else size - 1
    if first >= size or last < first:
        return "unsatisfiable"
    return first, last


class Watchdog:
    """Cuts a connection off unless what it waits for comes within `seconds`."""
    seconds = client_seconds

    def __init__(self, connection, client_address, waiting_for, quiet=False):
        self.fired = False
        self.timer = threading.Timer(self.seconds, self.cut, (connection, client_address, waiting_for, quiet))
        self.timer.daemon = True
        self.timer.start()

    def cut(self, connection, client_address, waiting_for, quiet):
        self.fired = True
        if not quiet:
            log_dropped(client_address, f"no {waiting_for} within {Watchdog.seconds:g} s")
        try:
            socket.socket.shutdown(connection, socket.SHUT_RDWR)  # under TLS too: the blocked read returns
        except OSError:
            pass

    def done(self):
        self.timer.cancel()


log_lock = threading.Lock()  # the threads' lines, each whole


def log_dropped(client_address, reason):
    with log_lock:
        sys.stderr.write(f"serve_web: client {client_address[0]}:{client_address[1]} dropped: {reason}\n")
        sys.stderr.flush()


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # keep-alive: the page's few files come over one connection
    tags = {}  # path -> (mtime, size, ETag); a file changed by a new build is hashed again
    root_der = None  # the local root to install, when serving over it
    requests_answered = 0

    def __init__(self, *args, directory, **kwargs):
        self.folder = pathlib.Path(directory)
        super().__init__(*args, directory=directory, **kwargs)

    def handle_one_request(self):
        # A browser keeps a connection it is done with open: closing that one is no news.
        self.watchdog = Watchdog(self.connection, self.client_address, "request", quiet=self.requests_answered > 0)
        try:
            super().handle_one_request()
        except OSError:
            if not self.watchdog.fired:
                raise
            self.close_connection = True  # answering the part of a head it sent failed: logged as cut off
        finally:
            self.watchdog.done()
            self.requests_answered += 1

    def do_GET(self):
        answer = self.send_head()
        if answer:
            file, length = answer
            with file:
                while length > 0:
                    chunk = file.read(min(length, 64 * 1024))
                    if not chunk:
                        break
                    self.wfile.write(chunk)
                    length -= len(chunk)

    def do_HEAD(self):
        answer = self.send_head()
        if answer:
            answer[0].close()

    def send_head(self):
        """Sends the status and headers; the open body and how many of its bytes to send, or None."""
        self.watchdog.done()  # the head is in: sending the answer is not the client's delay
        if self.root_der and self.path.split("?")[0] == root_certificate_path:
            return self.send_root_certificate()
        path = self.served_file()
        if not path:
            self.send_error(404)
            return None
        body, encoding = self.chosen_body(path)
        tag = self.etag(body)
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_common_headers(path, tag)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        size = body.stat().st_size
        wanted = byte_range(self.headers.get("Range"), size)
        if self.headers.get("If-Range", tag) != tag:
            wanted = None  # the part asked for is of another version: the whole of this one
        if wanted == "unsatisfiable":
            self.send_response(416)
            self.send_common_headers(path, tag)
            self.send_header("Content-Range", f"bytes */{size}")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        first, last = wanted or (0, size - 1)
        file = open(body, "rb")
        file.seek(first)
        self.send_response(206 if wanted else 200)
        self.send_common_headers(path, tag)
        self.send_header("Content-Type", types.get(path.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(last - first + 1))
        if wanted:
            self.send_header("Content-Range", f"bytes {first}-{last}/{size}")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        return file, last - first + 1

    def send_common_headers(self, path, tag):
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Accept-Ranges", "bytes")
        if path.name == "sw.js":
            self.send_header("Service-Worker-Allowed", "/")

    def send_root_certificate(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/x-x509-ca-cert")
        self.send_header("Content-Disposition", 'attachment; filename="quakestone-local-root.crt"')
        self.send_header("Content-Length", str(len(self.root_der)))
        self.end_headers()
        return io.BytesIO(self.root_der), len(self.root_der)

    def served_file(self):
        """The file asked for, when it is one and its real path lies inside the served folder."""
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if path.suffix in (".br", ".gz") or not self.inside(path):
            return None
        return path

    def inside(self, path):
        real = path.resolve()
        return real.is_file() and real.is_relative_to(self.folder)

    def chosen_body(self, path):
        """The copy to send and its encoding: the one the browser weighs highest of those it takes."""
        weights = encoding_weights(self.headers.get("Accept-Encoding", ""))
        choices = []
        for preference, (name, suffix) in enumerate(encodings):
            weight = weights.get(name, weights.get("*", 0.0))
            copy = path.with_name(path.name + suffix)
            if weight > 0 and self.inside(copy) and copy.stat().st_mtime >= path.stat().st_mtime:
                choices.append((-weight, preference, copy, name))
        if not choices:
            return path, None
        _, _, copy, name = min(choices)
        return copy, name

    def etag(self, body):
        stat = body.stat()
        known = self.tags.get(body)
        if not known or known[:2] != (stat.st_mtime, stat.st_size):
            digest = hashlib.sha256(body.read_bytes()).hexdigest()[:20]
            known = (stat.st_mtime, stat.st_size, f'"{digest}"')
            self.tags[body] = known
        return known[2]

    def log_message(self, format, *args):
        pass  # a page load is a few dozen lines nobody reads


class Server(http.server.ThreadingHTTPServer):
    """Hands every accepted connection to its own thread at once; the TLS handshake runs there."""
    daemon_threads = True
    tls = None

    def finish_request(self, request, client_address):
        request.settimeout(stalled_seconds)
        if self.tls:
            request = self.tls.wrap_socket(request, server_side=True, do_handshake_on_connect=False)
            watchdog = Watchdog(request, client_address, "TLS handshake")
            try:
                request.do_handshake()
            except (ssl.SSLError, OSError) as failure:
                request.close()
                if not watchdog.fired:
                    log_dropped(client_address, f"TLS handshake failed: {failure}")
                return
            finally:
                watchdog.done()
        super().finish_request(request, client_address)

    def handle_error(self, request, client_address):
        failure = sys.exc_info()[1]
        if isinstance(failure, OSError):  # a client gone mid-answer, a reset: not a fault of ours
            log_dropped(client_address, f"{type(failure).__name__}: {failure}")
        else:
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description="Serves the web build.")
    parser.add_argument("port", nargs="?", type=int, default=8443)
    parser.add_argument("--host", default="0.0.0.0", help="the address to listen on (default: every one)")
    parser.add_argument("--root", default=str(root / "web"), help="the folder served (default: web/)")
    parser.add_argument("--certificates", default=str(local_ca.default_folder()),
                        help="the folder of the local root and its certificates")
    parser.add_argument("--plain", action="store_true", help="HTTP without TLS, for tests on 127.0.0.1")
    parser.add_argument("--client-seconds", type=float, default=client_seconds,
                        help="how long a client has to send a request's head (default: %(default)s)")
    options = parser.parse_args()
    Watchdog.seconds = options.client_seconds
    folder = str(pathlib.Path(options.root).resolve())

    server = Server((options.host, options.port), lambda *a, **k: Handler(*a, directory=folder, **k))
    port = server.server_address[1]
    addresses = ["127.0.0.1"] + (lan_addresses() if options.host == "0.0.0.0" else [])
    if options.host not in ("0.0.0.0", "127.0.0.1"):
        addresses = [options.host]
    scheme = "http" if options.plain else "https"
    if not options.plain:
        authority = local_ca.LocalAuthority(options.certificates)
        if authority.ensure_root():
            print(f"play: made a new local root, {authority.root}: install it on the phone once "
                  f"(docs/web.md), from https://<address>:{port}{root_certificate_path}", flush=True)
        server.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        server.tls.load_cert_chain(*authority.server_certificate(addresses))
        Handler.root_der = authority.root_der()
        for address in addresses:
            if not local_ca.is_local(address):
                print(f"play: {address} is not a local address: a phone will not trust the certificate there",
                      flush=True)
    for address in addresses:
        print(f"play: open {scheme}://{address}:{port}/", flush=True)
    if not options.plain:
        print(f"play: the phone's root certificate: https://{addresses[-1]}:{port}{root_certificate_path}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
