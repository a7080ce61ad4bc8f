"""Splits the web bundle's pictures in two: those the first screen draws stay in the bundle (the first
download), and the rest move into OUT_DIR/pictures/later.pack, one after another, listed with their
sizes in the bundle's pictures/later.txt (src/platform/resources/later_pictures.h), for the page to
fetch after its first frame. The first screen's pictures are those of every `pictures` line of the
headless runner's output, read on standard input. The font atlas is no sprite and stays.

  quakestone-sim --assets BUNDLE <<<'pictures' | split_pictures.py BUNDLE OUT_DIR"""
import json
import pathlib
import struct
import sys

list_path = "pictures/later.txt"
pack_path = "pictures/later.pack"


def first_screen_pictures(runner_output):
    drawn = None
    for line in runner_output.splitlines():
        event = json.loads(line)
        if event.get("ev") == "pictures":
            drawn = (drawn or set()) | set(event["files"])
        if event.get("ev") == "error":
            sys.exit(f"split_pictures.py: the runner says: {event['text']}")
    if drawn is None:
        sys.exit("split_pictures.py: the runner printed no pictures line")
    return drawn


def png_size(data, name):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"split_pictures.py: {name} is not a PNG")
    return struct.unpack(">II", data[16:24])


def main():
    bundle, out = (pathlib.Path(arg) for arg in sys.argv[1:3])
    kept = first_screen_pictures(sys.stdin.read())
    later = sorted(p for p in bundle.rglob("*.png")
                   if p.relative_to(bundle).as_posix() not in kept and p.relative_to(bundle).parts[0] != "font")
    lines = ["# The pictures the first screen does not draw, fetched after the first frame one after another in",
             f"# {pack_path}: picture PATH WIDTH HEIGHT BYTES"]
    pack = bytearray()
    for path in later:
        data = path.read_bytes()
        width, height = png_size(data, path)
        lines.append(f"picture {path.relative_to(bundle).as_posix()} {width} {height} {len(data)}")
        pack += data
        path.unlink()
    (bundle / list_path).parent.mkdir(parents=True, exist_ok=True)
    (bundle / list_path).write_text("\n".join(lines) + "\n")
    (out / pack_path).parent.mkdir(parents=True, exist_ok=True)
    (out / pack_path).write_bytes(pack)
    print(f"pictures: {len(later)} fetched after the first frame ({len(pack) // 1024} KiB), {len(kept)} before it")


if __name__ == "__main__":
    main()
