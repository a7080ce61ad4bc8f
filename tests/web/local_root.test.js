// The web build served as `play.sh --web` serves it to a phone, over HTTPS with the certificate of
// scripts/serve_web.py's local root, in chromium trusting that root the way a phone does once the
// player installed it (in the browser's certificate store, made by certutil in a home of its own):
// the page loads with no certificate error and its service worker becomes active. The same browser
// without the root refuses the page, so the trust is the root's.
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { start_serve_web } = require("./serve_web");
const phone_page = require("./phone_page");

const web_dir = process.env.QS_WEB_DIR || path.resolve(__dirname, "../../web");
let server, homes = [];

before(async () => { server = await start_serve_web(web_dir, { plain: false }); });
after(async () => {
    await server.stop();
    for (const home of homes) fs.rmSync(home, { recursive: true, force: true });
});

// A home whose browser certificate store trusts `root` to vouch for sites, or holds nothing.
function home_trusting(root) {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-home-"));
    homes.push(home);
    const store = path.join(home, ".pki", "nssdb");
    fs.mkdirSync(store, { recursive: true });
    execFileSync("certutil", ["-d", `sql:${store}`, "-N", "--empty-password"]);
    if (root) execFileSync("certutil", ["-d", `sql:${store}`, "-A", "-t", "C,,", "-n", "Quakestone local root", "-i", root]);
    return home;
}

for (const trusted of [true, false]) {
    test(trusted ? "with the local root trusted the page loads over HTTPS and its service worker is active"
                 : "without the local root the browser refuses the page", async () => {
        const home = home_trusting(trusted ? path.join(server.certificates, "root.pem") : null);
        const phone = await phone_page.open_phone(undefined, 1, { env: { ...process.env, HOME: home } });
        try {
            const loading = phone.page.goto(`${server.url}/index.html`);
            if (!trusted) {
                await assert.rejects(loading, /ERR_CERT_AUTHORITY_INVALID/);
                return;
            }
            await loading;
            const state = await phone.page.evaluate(() => navigator.serviceWorker.ready.then((registration) => {
                const worker = registration.active;
                if (worker.state === "activated") return worker.state;
                return new Promise((done) => worker.addEventListener("statechange", () => {
                    if (worker.state === "activated") done(worker.state);
                }));
            }));
            assert.equal(state, "activated");
            assert.ok(await phone.page.evaluate(() => window.isSecureContext && location.protocol === "https:"));
            assert.deepEqual(phone.problems, []);
        } finally {
            await phone.close();
        }
    });
}
