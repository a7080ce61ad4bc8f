// Tests of scripts/serve_web.py on a small folder of its own: the compressed copies with the right
// headers and weights, an ETag per encoding answered with 304, parts of a file for Range requests,
// nothing served through a link out of the folder, silent and trickling clients cut off while others
// are answered (over TLS too), a client gone mid-answer logged in one line, and the certificate from
// the local root, naming the address it serves on and made anew near its end.
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const https = require("node:https");
const net = require("node:net");
const os = require("node:os");
const crypto = require("node:crypto");
const { execFileSync } = require("node:child_process");
const path = require("node:path");
const zlib = require("node:zlib");
const { start_serve_web } = require("./serve_web");

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-serve-"));
const outside = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-outside-"));
const script = "console.log('the game');\n".repeat(200);

before(() => {
    fs.writeFileSync(path.join(folder, "quakestone.js"), script);
    fs.writeFileSync(path.join(folder, "quakestone.js.gz"), zlib.gzipSync(script));
    fs.writeFileSync(path.join(folder, "quakestone.js.br"), zlib.brotliCompressSync(script));
    fs.writeFileSync(path.join(folder, "quakestone.wasm"), Buffer.from([0, 97, 115, 109, 1, 0, 0, 0]));
    fs.writeFileSync(path.join(outside, "secret.txt"), "not to be served");
    fs.symlinkSync("/", path.join(folder, "everything"));
    fs.symlinkSync(path.join(outside, "secret.txt"), path.join(folder, "secret.txt"));
    fs.symlinkSync("quakestone.wasm", path.join(folder, "same.wasm"));
});
after(() => {
    fs.rmSync(folder, { recursive: true, force: true });
    fs.rmSync(outside, { recursive: true, force: true });
});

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
        const plain = (body) => body;
        for (const [accepted, encoding, decode] of [
            ["gzip, deflate, br", "br", zlib.brotliDecompressSync],
            ["gzip", "gzip", zlib.gunzipSync],
            ["", undefined, plain],
            ["gzip;q=0", undefined, plain],
            ["br;q=0, gzip", "gzip", zlib.gunzipSync],
            ["br;q=0.5, gzip;q=1.0", "gzip", zlib.gunzipSync],
            ["*", "br", zlib.brotliDecompressSync],
            ["*;q=0", undefined, plain],
            ["br;q=0, *", "gzip", zlib.gunzipSync],
            ["gzip;q=nonsense", undefined, plain],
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
        assert.equal((await get(`${server.url}/quakestone.wasm`)).headers["content-type"], "application/wasm");
        assert.equal((await get(`${server.url}/quakestone.js.gz`)).status, 404, "the copies are not files of their own");
    } finally {
        await server.stop();
    }
});

test("each encoding has its own tag, and a tag is answered with 304 only for its own encoding", async () => {
    const server = await start_serve_web(folder);
    try {
        const file = `${server.url}/quakestone.js`;
        const tags = {};
        for (const accepted of ["br", "gzip", "identity"]) tags[accepted] = (await get(file, { "Accept-Encoding": accepted })).headers.etag;
        assert.equal(new Set(Object.values(tags)).size, 3, JSON.stringify(tags));
        for (const [accepted, tag] of Object.entries(tags)) {
            const again = await get(file, { "Accept-Encoding": accepted, "If-None-Match": tag });
            assert.equal(again.status, 304, accepted);
            assert.equal(again.headers.etag, tag);
            assert.equal(again.body.length, 0);
        }
        const other = await get(file, { "Accept-Encoding": "gzip", "If-None-Match": tags.br });
        assert.equal(other.status, 200, "the Brotli copy's tag does not stand for the gzip copy");
        assert.equal(other.headers.etag, tags.gzip);
    } finally {
        await server.stop();
    }
});

test("a Range request gets its part of the bytes sent, with 206", async () => {
    const server = await start_serve_web(folder);
    try {
        const file = `${server.url}/quakestone.js`;
        const whole = Buffer.from(script), size = whole.length;
        const brotli = fs.readFileSync(path.join(folder, "quakestone.js.br"));
        const tag = (await get(file, { "Accept-Encoding": "identity" })).headers.etag;
        for (const [range, status, body, extra = {}, bytes = whole] of [
            ["bytes=0-9", 206, [0, 9]],
            ["bytes=100-", 206, [100, size - 1]],
            ["bytes=-7", 206, [size - 7, size - 1]],
            ["bytes=5-99999", 206, [5, size - 1]],
            ["bytes=0-3", 206, [0, 3], { "Accept-Encoding": "br" }, brotli],
            [`bytes=${size}-`, 416, null],
            ["bytes=9-3", 416, null],
            ["bytes=0-1,5-6", 200, [0, size - 1]],
            ["lines=1-2", 200, [0, size - 1]],
            ["bytes=0-9", 200, [0, size - 1], { "If-Range": '"an older version"' }],
            ["bytes=0-9", 206, [0, 9], { "If-Range": tag }],
        ]) {
            const headers = { "Accept-Encoding": "identity", Range: range, ...extra };
            const answer = await get(file, headers);
            assert.equal(answer.status, status, JSON.stringify(headers));
            if (!body) {
                assert.equal(answer.headers["content-range"], `bytes */${size}`);
                continue;
            }
            const [first, last] = body;
            assert.deepEqual(answer.body, bytes.subarray(first, last + 1), JSON.stringify(headers));
            assert.equal(Number(answer.headers["content-length"]), last - first + 1);
            if (status === 206) assert.equal(answer.headers["content-range"], `bytes ${first}-${last}/${bytes.length}`);
        }
    } finally {
        await server.stop();
    }
});

test("only files whose real path lies inside the folder are served", async () => {
    const server = await start_serve_web(folder);
    try {
        for (const [asked, status] of [
            ["/everything/etc/passwd", 404],
            ["/secret.txt", 404],
            ["/everything/", 404],
            ["/../serve_web.py", 404],
            ["/%2e%2e/%2e%2e/etc/passwd", 404],
            ["/same.wasm", 200],
        ]) {
            assert.equal((await get(`${server.url}${asked}`)).status, status, asked);
        }
    } finally {
        await server.stop();
    }
});

// Resolves once the socket is closed by the other side: true when that came before `trickle` was
// sent whole, a byte a tenth of a second (an empty trickle waits up to 20 s).
function closed_before_sent(socket, trickle) {
    return new Promise((done) => {
        if (socket.destroyed) return done(true);
        let sent = 0, timer = null;
        socket.on("error", () => {});
        socket.on("close", () => { clearTimeout(timer); done(true); });
        const next = () => {
            if (sent === trickle.length) return done(false);
            socket.write(trickle.subarray(sent, ++sent));
            timer = setTimeout(next, 100);
        };
        if (trickle.length) next();
        else timer = setTimeout(() => done(false), 20000);
    });
}

async function until(condition, what) {
    for (let tries = 0; tries < 200 && !condition(); ++tries) await new Promise((done) => setTimeout(done, 50));
    assert.ok(condition(), what);
}

for (const plain of [true, false]) {
    const scheme = plain ? "HTTP" : "HTTPS";
    test(`silent and trickling clients are cut off and hold up nobody (${scheme})`, async () => {
        const server = await start_serve_web(folder, { plain, client_seconds: 1 });
        const port = Number(new URL(server.url).port);
        const silent = net.connect(port, "127.0.0.1");
        const trickling = net.connect(port, "127.0.0.1");
        try {
            await Promise.all([silent, trickling].map((socket) => new Promise((done) => socket.on("connect", done))));
            const answer = await get(`${server.url}/quakestone.js`, {}, { rejectUnauthorized: false });
            assert.equal(answer.status, 200);
            if (!plain) assert.match(answer.certificate.subjectaltname, /IP Address:127\.0\.0\.1/);
            // A request's head (or a TLS hello of 300 bytes) a byte at a time, never ending: 30 s of it.
            const head = plain ? Buffer.from("GET /quakestone.js HTTP/1.1\r\nHost: 127.0.0.1\r\n" + "X-Slow: ".padEnd(300, "a"))
                : Buffer.concat([Buffer.from([0x16, 0x03, 0x01, 0x01, 0x2c, 0x01]), Buffer.alloc(300, 0)]);
            assert.ok(await closed_before_sent(trickling, head), "the trickling client was never cut off");
            assert.ok(await closed_before_sent(silent, Buffer.alloc(0)), `the silent client was never cut off: ${server.logged()}`);
            await until(() => server.logged().split("\n").filter((line) => /dropped: no (request|TLS handshake) within 1 s/.test(line)).length >= 2,
                        server.logged());
            assert.doesNotMatch(server.logged(), /Traceback/);
        } finally {
            silent.destroy();
            trickling.destroy();
            await server.stop();
        }
    });
}

test("a client gone in the middle of an answer is one line of the log", async () => {
    fs.writeFileSync(path.join(folder, "large.data"), crypto.randomBytes(16 * 1024 * 1024));
    const server = await start_serve_web(folder);
    try {
        const socket = net.connect(Number(new URL(server.url).port), "127.0.0.1");
        socket.on("error", () => {});
        socket.write("GET /large.data HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        await new Promise((done) => socket.once("data", done));
        socket.resetAndDestroy();
        await until(() => /dropped/.test(server.logged()), "nothing logged of the client gone");
        const lines = server.logged().trim().split("\n");
        assert.equal(lines.length, 1, server.logged());
        assert.match(lines[0], /^serve_web: client 127\.0\.0\.1:\d+ dropped: (ConnectionResetError|BrokenPipeError)/);
    } finally {
        await server.stop();
        fs.rmSync(path.join(folder, "large.data"));
    }
});

// A certificate for 127.0.0.1 from the root in `certificates`, ending in `days`, where serve_web.py keeps its own.
function replace_server_certificate(certificates, days) {
    const [kept] = fs.readdirSync(certificates).filter((name) => /^server-.*\d\.pem$/.test(name) || /^server-.*localhost\.pem$/.test(name));
    const certificate = path.join(certificates, kept), key = certificate.replace(/\.pem$/, "-key.pem");
    execFileSync("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", String(days), "-subj", "/CN=localhost",
                             "-CA", path.join(certificates, "root.pem"), "-CAkey", path.join(certificates, "root-key.pem"),
                             "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", key, "-out", certificate],
                 { stdio: "ignore" });
}

test("the certificate comes from the local root, which is offered to install, and is made anew near its end", async () => {
    const certificates = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-ca-"));
    const days_left = (answer) => (new Date(answer.certificate.valid_to) - Date.now()) / 86400e3;
    try {
        let server = await start_serve_web(folder, { plain: false, certificates });
        const root_pem = fs.readFileSync(path.join(certificates, "root.pem"));
        let root;
        try {
            assert.match(server.printed(), /made a new local root/);
            // Trusting the root alone is enough: the served certificate is checked against it.
            const answer = await get(`${server.url}/quakestone.js`, {}, { ca: root_pem });
            assert.equal(answer.status, 200);
            assert.ok(days_left(answer) > 360);
            const offered = await get(`${server.url}/local-root.crt`, {}, { ca: root_pem });
            assert.equal(offered.headers["content-type"], "application/x-x509-ca-cert");
            root = new crypto.X509Certificate(offered.body);
            assert.ok(root.ca);
            assert.equal(root.fingerprint256, new crypto.X509Certificate(root_pem).fingerprint256);
        } finally {
            await server.stop();
        }
        for (const [days, remade] of [[60, false], [10, true]]) {
            replace_server_certificate(certificates, days);
            server = await start_serve_web(folder, { plain: false, certificates });
            try {
                assert.doesNotMatch(server.printed(), /made a new local root/, "the root the phone trusts is kept");
                const answer = await get(`${server.url}/quakestone.js`, {}, { ca: root_pem });
                assert.equal(days_left(answer) > 360, remade, `${days} days left: ${answer.certificate.valid_to}`);
            } finally {
                await server.stop();
            }
        }
    } finally {
        fs.rmSync(certificates, { recursive: true, force: true });
    }
});
