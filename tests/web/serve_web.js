// Starts scripts/serve_web.py on 127.0.0.1 with a free port, for the browser tests and the web
// benchmark: the server the game ships with, compression, caching headers and all.
const { spawn, execFileSync } = require("node:child_process");
const path = require("node:path");

const root = path.resolve(__dirname, "../..");

// Debian's Python, which has the Brotli module; any python3 otherwise.
function python() {
    return execFileSync("sh", ["-c", "command -v /usr/bin/python3 || command -v python3"], { encoding: "utf8" }).trim();
}

// Resolves to { url, stop } once the server prints its address. `plain` serves HTTP, else HTTPS.
function start_serve_web(folder, { plain = true } = {}) {
    const args = [path.join(root, "scripts/serve_web.py"), "0", "--host", "127.0.0.1", "--root", folder];
    if (plain) args.push("--plain");
    const server = spawn(python(), args, { stdio: ["ignore", "pipe", "inherit"] });
    return new Promise((ready, failed) => {
        let seen = "";
        server.on("exit", (code) => failed(new Error(`serve_web.py ended (${code}) before serving: ${seen}`)));
        server.stdout.on("data", (chunk) => {
            seen += chunk;
            const found = /(https?:\/\/127\.0\.0\.1:\d+)\//.exec(seen);
            if (found) ready({ url: found[1], stop: () => new Promise((done) => { server.once("exit", done); server.kill(); }) });
        });
    });
}

module.exports = { start_serve_web };
