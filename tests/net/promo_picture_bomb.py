"""The runner and the desktop game with --promo-picture pointing at a server of this test on
127.0.0.1 that answers with a PNG of 1 x 1 pixel whose image data inflates to 2 GB: the picture is
refused with a log line saying why, and the program's peak memory stays under 300 MB.

  promo_picture_bomb.py runner|desktop PROGRAM PICTURE"""
import http.server
import os
import subprocess
import sys
import tempfile
import threading

peak_limit_mb = 300
refusal = "promotion picture not shown: not a picture: the image data does not inflate"


def serve(picture):
    body = open(picture, "rb").read()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/skins.png"


def main(kind, program, picture):
    server, link = serve(picture)
    store = tempfile.mkdtemp(prefix="quakestone-bomb-")
    try:
        args = [program, "--store", os.path.join(store, "progress.db"), "--promo-picture", link]
        if kind == "runner":
            # Frames until the download is over and said, a line at a time (the runner answers each
            # line before it reads the next); the log comes on standard output with the events.
            child = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

            def more():
                child.stdin.write("frames 10\ndump\n")
                child.stdin.flush()
            said = wait_for_refusal(child.stdout, more)
            child.stdin.close()
        else:
            child = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                     text=True)
            said = wait_for_refusal(child.stderr, lambda: None)
            child.terminate()  # SDL turns it into a quit: the game closes as at the window's button
        _, status, usage = os.wait4(child.pid, 0)
        peak_mb = usage.ru_maxrss / 1024
        print(f"{kind}: {said.strip() if said else 'no refusal logged'}; peak {peak_mb:.0f} MB")
        if not said:
            return 1
        if peak_mb >= peak_limit_mb:
            print(f"{kind}: peak memory {peak_mb:.0f} MB, the limit {peak_limit_mb} MB")
            return 1
        return 0
    finally:
        server.shutdown()
        subprocess.run(["rm", "-rf", store])


def wait_for_refusal(output, more):
    """The line that says the picture was refused, or None once the output ends, says something else
    of the picture, or a bounded number of lines went by without it."""
    more()
    for _ in range(200000):
        line = output.readline()
        if not line:
            return None
        if "promotion picture" in line:
            return line if refusal in line else None
        if '"ev":"state"' in line:
            more()
    return None


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
