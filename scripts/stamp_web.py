"""Finishes the web build in WEB_DIR (default web/): writes the service worker from app/web/sw.js
with the build's content hash and the list of its files, then the compressed copies a server sends
instead of a file (FILE.gz, and FILE.br when this Python has Debian's Brotli module), and prints
the sizes.

  stamp_web.py [WEB_DIR]"""
import gzip
import hashlib
import json
import pathlib
import sys

try:
    import brotli
except ImportError:  # gzip alone then; every browser takes it
    brotli = None

root = pathlib.Path(__file__).resolve().parent.parent
compressible = {".html", ".js", ".css", ".wasm", ".data", ".json", ".webmanifest"}
unstamped = 'var build = {"version": "unstamped", "files": []};'


def build_files(web):
    return sorted(p for p in web.rglob("*") if p.is_file() and p.suffix not in (".gz", ".br") and p.name != "sw.js")


def main():
    web = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / "web").resolve()
    for stale in list(web.rglob("*.gz")) + list(web.rglob("*.br")):
        stale.unlink()
    files = build_files(web)
    names = [p.relative_to(web).as_posix() for p in files]
    digest = hashlib.sha256()
    for name, path in zip(names, files):
        digest.update(name.encode() + b"\0" + hashlib.sha256(path.read_bytes()).digest())
    stamp = {"version": digest.hexdigest()[:16], "files": names}
    template = (root / "app" / "web" / "sw.js").read_text()
    if unstamped not in template:
        sys.exit("stamp_web.py: app/web/sw.js has no unstamped build line")
    (web / "sw.js").write_text(template.replace(unstamped, "var build = " + json.dumps(stamp) + ";"))

    raw = zipped = squeezed = 0
    for path in build_files(web) + [web / "sw.js"]:
        data = path.read_bytes()
        raw += len(data)
        if path.suffix not in compressible and path.name != "sw.js":
            zipped += len(data)
            squeezed += len(data)
            continue
        small = gzip.compress(data, compresslevel=9, mtime=0)
        path.with_name(path.name + ".gz").write_bytes(small)
        zipped += len(small)
        if brotli:
            smaller = brotli.compress(data, quality=11)
            path.with_name(path.name + ".br").write_bytes(smaller)
            squeezed += len(smaller)
    line = f"web build: {len(names) + 1} files, {raw // 1024} KiB, {zipped // 1024} KiB gzipped"
    if brotli:
        line += f", {squeezed // 1024} KiB with Brotli"
    print(line + f"; build {stamp['version']}")


if __name__ == "__main__":
    main()
