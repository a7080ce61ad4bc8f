// A static file server on 127.0.0.1 for the browser tests: serves one folder, nothing outside it.
const http = require("node:http");
const fs = require("node:fs");
const path = require("node:path");

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json" };

function serve_folder(folder) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const wanted = path.resolve(root, "." + decodeURIComponent(new URL(request.url, "http://x").pathname));
        if (!wanted.startsWith(root + path.sep) || !fs.existsSync(wanted) || !fs.statSync(wanted).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": types[path.extname(wanted)] || "application/octet-stream" });
        fs.createReadStream(wanted).pipe(response);
    });
    return new Promise((ready) => server.listen(0, "127.0.0.1", () => ready(server)));
}

module.exports = { serve_folder };
