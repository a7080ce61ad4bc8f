"""The certificates serve_web.py serves with: a root of our own, made once on this machine, that the
player installs on the phone once, and a server certificate it signs for the addresses served.
Phones then trust the page, so its service worker registers (a certificate accepted only by a
click is refused for that).

The root may vouch only for local names (localhost, *.local and the loopback, link-local and
private address ranges, as name constraints): were its key ever taken from this machine, it could
not stand in for any site on the internet. Each file is made again when within 30 days of its end;
a server certificate lasts 365 days (phones refuse longer ones), the root ten years."""
import ipaddress
import os
import pathlib
import subprocess

renew_days = 30
server_days = 365
root_days = 3650
local_networks = ["127.0.0.0/8", "10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16", "169.254.0.0/16"]
local_domains = ["localhost", "local"]


def default_folder():
    data = os.environ.get("XDG_DATA_HOME") or str(pathlib.Path.home() / ".local" / "share")
    return pathlib.Path(data) / "quakestone" / "local-ca"


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, capture_output=True)


def usable(certificate):
    """True when the certificate exists and stays valid for more than renew_days."""
    if not certificate.exists():
        return False
    check = subprocess.run(["openssl", "x509", "-checkend", str(renew_days * 86400), "-noout", "-in", str(certificate)],
                           capture_output=True)
    return check.returncode == 0


def is_local(name):
    try:
        address = ipaddress.ip_address(name)
    except ValueError:
        return name == "localhost" or name.endswith(".local")
    return any(address in ipaddress.ip_network(network) for network in local_networks)


class LocalAuthority:
    def __init__(self, folder):
        self.folder = pathlib.Path(folder)
        self.root = self.folder / "root.pem"
        self.root_key = self.folder / "root-key.pem"

    def ensure_root(self):
        """Makes the root when there is none or it nears its end; True when it is new (to be installed)."""
        if usable(self.root) and self.root_key.exists():
            return False
        self.folder.mkdir(parents=True, exist_ok=True)
        self.folder.chmod(0o700)
        permitted = [f"permitted;IP:{n.network_address}/{n.netmask}" for n in map(ipaddress.ip_network, local_networks)]
        permitted += [f"permitted;DNS:{domain}" for domain in local_domains]
        openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", str(root_days),
                "-subj", "/O=Quakestone/CN=Quakestone local root", "-keyout", str(self.root_key), "-out", str(self.root),
                "-addext", "basicConstraints=critical,CA:TRUE,pathlen:0",
                "-addext", "keyUsage=critical,keyCertSign,cRLSign",
                "-addext", "nameConstraints=critical," + ",".join(permitted))
        self.root_key.chmod(0o600)
        for old in self.folder.glob("server-*.pem"):
            old.unlink()  # signed by the root that is gone
        return True

    def root_der(self):
        """The root as DER, the form both phones' installers take from a download."""
        return subprocess.run(["openssl", "x509", "-in", str(self.root), "-outform", "DER"],
                              check=True, capture_output=True).stdout

    def server_certificate(self, names):
        """The certificate and key for these addresses and host names (and localhost), signed by the
        root: one pair for each set of names, kept until it nears its end."""
        names = sorted(set(["localhost", *names]))
        label = "-".join(names).replace(":", "_")[:80]
        certificate, key = self.folder / f"server-{label}.pem", self.folder / f"server-{label}-key.pem"
        if usable(certificate) and key.exists():
            return certificate, key
        alternatives = ",".join(("IP:" if is_ip(name) else "DNS:") + name for name in names)
        openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", str(server_days),
                "-CA", str(self.root), "-CAkey", str(self.root_key), "-subj", "/CN=localhost",
                "-keyout", str(key), "-out", str(certificate),
                "-addext", "subjectAltName=" + alternatives, "-addext", "basicConstraints=critical,CA:FALSE",
                "-addext", "keyUsage=critical,digitalSignature,keyEncipherment",
                "-addext", "extendedKeyUsage=serverAuth")
        key.chmod(0o600)
        return certificate, key


def is_ip(text):
    try:
        ipaddress.ip_address(text)
        return True
    except ValueError:
        return False
