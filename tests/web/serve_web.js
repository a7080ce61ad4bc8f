// Starts scripts/serve_web.py on 127.0.0.1 with a free port, for the browser tests and the web
// benchmark: the server the game ships with, compression, caching headers and all.
const { spawn, execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const root = path.resolve(__dirname, "../..");

// Debian's Python, which has the Brotli module; any python3 otherwise.
function python() {
    return execFileSync("sh", ["-c", "command -v /usr/bin/python3 || command -v python3"], { encoding: "utf8" }).trim();
}

// Resolves to { url, stop, logged, certificates } once the server prints its address. `plain`
// serves HTTP, else HTTPS with the local root and certificates in `certificates` (a fresh folder of
// its own by default). `logged()` is what it wrote to standard error so far; `client_seconds` is
// how long a client has to send a request's head.
function start_serve_web(folder, { plain = true, certificates = null, client_seconds = null } = {}) {
    const args = [path.join(root, "scripts/serve_web.py"), "0", "--host", "127.0.0.1", "--root", folder];
    if (plain) args.push("--plain");
    const own_certificates = !plain && !certificates;
    if (!plain) {
        certificates = certificates || fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-ca-"));
        args.push("--certificates", certificates);
    }
    if (client_seconds !== null) args.push("--client-seconds", String(client_seconds));
    const server = spawn(python(), args, { stdio: ["ignore", "pipe", "pipe"] });
    let errors = "";
    server.stderr.on("data", (chunk) => { errors += chunk; });
    const stop = () => new Promise((done) => {
        server.once("exit", () => {
            if (own_certificates) fs.rmSync(certificates, { recursive: true, force: true });
            done();
        });
        server.kill();
    });
    return new Promise((ready, failed) => {
        let seen = "";
        server.on("exit", (code) => failed(new Error(`serve_web.py ended (${code}) before serving: ${seen}${errors}`)));
        server.stdout.on("data", (chunk) => {
            seen += chunk;
            const found = /play: open (https?:\/\/127\.0\.0\.1:\d+)\//.exec(seen);
            if (found) ready({ url: found[1], stop, logged: () => errors, certificates, printed: () => seen });
        });
    });
}

module.exports = { start_serve_web };
