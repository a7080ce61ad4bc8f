// Tests of scripts/serve_web.py on a small folder of its own: the compressed copies with the right
// headers, the ETag answered with 304, a silent client that holds up nobody (over TLS too), and
// the certificate naming the address it serves on.
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const https = require("node:https");
const net = require("node:net");
const os = require("node:os");
const path = require("node:path");
const zlib = require("node:zlib");
const { start_serve_web } = require("./serve_web");

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-serve-"));
const script = "console.log('the game');\n".repeat(200);

before(() => {
    fs.writeFileSync(path.join(folder, "quakestone.js"), script);
    fs.writeFileSync(path.join(folder, "quakestone.js.gz"), zlib.gzipSync(script));
    fs.writeFileSync(path.join(folder, "quakestone.js.br"), zlib.brotliCompressSync(script));
    fs.writeFileSync(path.join(folder, "quakestone.wasm"), Buffer.from([0, 97, 115, 109, 1, 0, 0, 0]));
});
after(() => fs.rmSync(folder, { recursive: true, force: true }));

function get(url, headers = {}, options = {}) {
    const client = url.startsWith("https") ? https : http;
    return new Promise((done, failed) => {
        const request = client.get(url, { headers, ...options }, (answer) => {
            const certificate = answer.socket.getPeerCertificate ? answer.socket.getPeerCertificate() : null;
            const chunks = [];
            answer.on("data", (chunk) => chunks.push(chunk));
            answer.on("end", () => done({ status: answer.statusCode, headers: answer.headers, body: Buffer.concat(chunks),
                                          certificate }));
        });
        request.on("error", failed);
        request.setTimeout(5000, () => request.destroy(new Error("no answer within 5 s")));
    });
}

test("each file goes out as the copy the browser takes, with its type, length and tag", async () => {
    const server = await start_serve_web(folder);
    try {
        const file = `${server.url}/quakestone.js`;
        for (const [accepted, encoding, decode] of [
            ["gzip, deflate, br", "br", zlib.brotliDecompressSync],
            ["gzip", "gzip", zlib.gunzipSync],
            ["", undefined, (body) => body],
        ]) {
            const answer = await get(file, { "Accept-Encoding": accepted });
            assert.equal(answer.status, 200);
            assert.equal(answer.headers["content-encoding"], encoding, accepted);
            assert.match(answer.headers["content-type"], /^text\/javascript/);
            assert.equal(answer.headers["vary"], "Accept-Encoding");
            assert.equal(Number(answer.headers["content-length"]), answer.body.length);
            assert.equal(decode(answer.body).toString(), script);
            assert.equal(answer.headers["cache-control"], "no-cache");
        }
        const first = await get(file);
        const again = await get(file, { "If-None-Match": first.headers.etag });
        assert.equal(again.status, 304);
        assert.equal(again.body.length, 0);
        assert.equal((await get(`${server.url}/quakestone.wasm`)).headers["content-type"], "application/wasm");
        assert.equal((await get(`${server.url}/quakestone.js.gz`)).status, 404, "the copies are not files of their own");
        assert.equal((await get(`${server.url}/../serve_web.py`)).status, 404);
    } finally {
        await server.stop();
    }
});

for (const plain of [true, false]) {
    test(`a client that connects and says nothing holds up nobody (${plain ? "HTTP" : "HTTPS"})`, async () => {
        const server = await start_serve_web(folder, { plain });
        const silent = net.connect(Number(new URL(server.url).port), "127.0.0.1");
        try {
            await new Promise((done) => silent.on("connect", done));
            const answer = await get(`${server.url}/quakestone.js`, {}, { rejectUnauthorized: false });
            assert.equal(answer.status, 200);
            if (!plain) assert.match(answer.certificate.subjectaltname, /IP Address:127\.0\.0\.1/);
        } finally {
            silent.destroy();
            await server.stop();
        }
    });
}
