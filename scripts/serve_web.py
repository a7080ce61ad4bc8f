"""Serves web/ to phones on the same network: HTTPS on a self-signed certificate made on first use
(phones let a page read their motion only over HTTPS; the browser asks once to trust it), and the
addresses to open printed. Stops at Ctrl-C."""
import http.server
import pathlib
import socket
import ssl
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
port = int(sys.argv[1]) if len(sys.argv) > 1 else 8443
certificate = root / "build-web" / "serve-cert.pem"
key = root / "build-web" / "serve-key.pem"
if not certificate.exists():
    certificate.parent.mkdir(exist_ok=True)
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "365", "-subj", "/CN=quakestone",
                    "-keyout", str(key), "-out", str(certificate)], check=True, capture_output=True)


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=str(root / "web"), **kwargs)


def addresses():
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        probe.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the outgoing interface
        return ["127.0.0.1", probe.getsockname()[0]]
    except OSError:
        return ["127.0.0.1"]
    finally:
        probe.close()


server = http.server.ThreadingHTTPServer(("0.0.0.0", port), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(certificate, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
for address in addresses():
    print(f"play: open https://{address}:{port}/ (accept the self-signed certificate once)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
