"""Serves web/ to phones on the same network: HTTPS on a self-signed certificate made on first use
(phones let a page read their motion only over HTTPS; the browser asks once to trust it), and the
addresses to open printed. Stops at Ctrl-C.

  serve_web.py [PORT] [--host ADDRESS] [--root DIR] [--plain]

Each file goes out as the build's Brotli or gzip copy beside it (FILE.br, FILE.gz) when the browser
takes that encoding, with its type, length and a content hash as its ETag; the browser checks back
with that tag every time (the names carry no hash), so a new build is seen at once and an unchanged
file costs one 304. Every connection has its own thread from the start, TLS handshake included, so a
client that connects and says nothing holds up nobody. The certificate names every address served
on. --plain serves HTTP instead (the browser tests and the benchmark, on 127.0.0.1), and a port of
0 takes any free one; the first line printed names the address."""
import argparse
import hashlib
import http.server
import ipaddress
import pathlib
import socket
import ssl
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
types = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
         ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".json": "application/json", ".png": "image/png",
         ".webmanifest": "application/manifest+json"}
encodings = [("br", ".br"), ("gzip", ".gz")]  # preferred first
silent_client_seconds = 20  # a connection that sends nothing for this long is closed


def lan_addresses():
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        probe.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the outgoing interface
        return [probe.getsockname()[0]]
    except OSError:
        return []
    finally:
        probe.close()


def certificate_for(addresses):
    """The certificate and key naming every address (and localhost): one pair for each set of
    addresses, made on first use and kept, so the browser's trust in it is kept too."""
    names = ["DNS:localhost"] + [("IP:" if is_ip(a) else "DNS:") + a for a in sorted(set(addresses))]
    wanted = ",".join(names)
    folder = root / "build-web"
    label = hashlib.sha256(wanted.encode()).hexdigest()[:10]
    certificate, key = folder / f"serve-cert-{label}.pem", folder / f"serve-key-{label}.pem"
    if certificate.exists() and key.exists():
        return certificate, key
    folder.mkdir(exist_ok=True)
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "365", "-subj", "/CN=quakestone",
                    "-addext", "subjectAltName=" + wanted, "-addext", "basicConstraints=critical,CA:FALSE",
                    "-addext", "extendedKeyUsage=serverAuth", "-keyout", str(key), "-out", str(certificate)],
                   check=True, capture_output=True)
    key.chmod(0o600)
    return certificate, key


def is_ip(text):
    try:
        ipaddress.ip_address(text)
        return True
    except ValueError:
        return False


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # keep-alive: the page's few files come over one connection
    timeout = silent_client_seconds
    tags = {}  # path -> (mtime, size, ETag); a file changed by a new build is hashed again

    def __init__(self, *args, directory, **kwargs):
        super().__init__(*args, directory=directory, **kwargs)

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if not path.is_file() or path.suffix in (".br", ".gz"):
            self.send_error(404)
            return None
        tag = self.etag(path)
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        body, encoding = path, None
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        for name, suffix in encodings:
            copy = path.with_name(path.name + suffix)
            if name in accepted and copy.is_file() and copy.stat().st_mtime >= path.stat().st_mtime:
                body, encoding = copy, name
                break
        file = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", types.get(path.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(body.stat().st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", "no-cache")
        if path.name == "sw.js":
            self.send_header("Service-Worker-Allowed", "/")
        self.end_headers()
        return file

    def etag(self, path):
        stat = path.stat()
        known = self.tags.get(path)
        if not known or known[:2] != (stat.st_mtime, stat.st_size):
            digest = hashlib.sha256(path.read_bytes()).hexdigest()[:20]
            known = (stat.st_mtime, stat.st_size, f'"{digest}"')
            self.tags[path] = known
        return known[2]

    def log_message(self, format, *args):
        pass  # a page load is a few dozen lines nobody reads


class Server(http.server.ThreadingHTTPServer):
    """Hands every accepted connection to its own thread at once; the TLS handshake runs there."""
    daemon_threads = True
    tls = None

    def finish_request(self, request, client_address):
        request.settimeout(silent_client_seconds)
        if self.tls:
            try:
                request = self.tls.wrap_socket(request, server_side=True)
            except (ssl.SSLError, OSError):
                request.close()
                return
        super().finish_request(request, client_address)


def main():
    parser = argparse.ArgumentParser(description="Serves the web build.")
    parser.add_argument("port", nargs="?", type=int, default=8443)
    parser.add_argument("--host", default="0.0.0.0", help="the address to listen on (default: every one)")
    parser.add_argument("--root", default=str(root / "web"), help="the folder served (default: web/)")
    parser.add_argument("--plain", action="store_true", help="HTTP without TLS, for tests on 127.0.0.1")
    options = parser.parse_args()
    folder = str(pathlib.Path(options.root).resolve())

    server = Server((options.host, options.port), lambda *a, **k: Handler(*a, directory=folder, **k))
    port = server.server_address[1]
    addresses = ["127.0.0.1"] + (lan_addresses() if options.host == "0.0.0.0" else [])
    if options.host not in ("0.0.0.0", "127.0.0.1"):
        addresses = [options.host]
    scheme = "http" if options.plain else "https"
    if not options.plain:
        server.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        server.tls.load_cert_chain(*certificate_for(addresses))
    for address in addresses:
        note = "" if options.plain else " (accept the self-signed certificate once)"
        print(f"play: open {scheme}://{address}:{port}/{note}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
