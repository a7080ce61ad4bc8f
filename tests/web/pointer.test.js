// The web build under a finger: on a phone-sized page in Debian's chromium, the browser's own touch
// input (trusted events, as a phone's glass gives them: page.touchscreen and CDP touch events) opens
// the settings and presses Share and Rate where the game draws them, and both run inside the tap's
// user gesture (navigator.userActivation.isActive at the call), as sharing and opening a page
// require. The page's window.quakestone.controls() says where each control is drawn.
const { test, before, after, beforeEach, afterEach } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { chromium } = require("playwright-core");
const { serve_folder } = require("./static_server");

const root = path.resolve(__dirname, "../..");
const web_dir = process.env.QS_WEB_DIR || path.join(root, "web");
const consent_key = "quakestone-house-ads.consent";

let server, context, page, profile, problems;

before(async () => {
    server = await serve_folder(web_dir);
});

after(async () => {
    await new Promise((done) => server.close(done));
});

beforeEach(async () => {
    profile = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-chromium-"));
    const args = ["--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    context = await chromium.launchPersistentContext(profile, {
        executablePath: execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim(),
        headless: true, args, viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
    });
    page = context.pages()[0] || (await context.newPage());
    problems = [];
    page.on("pageerror", (error) => problems.push(String(error)));
    // The share sheet and a new tab, as spies: each call records whether the page had the user's
    // activation at that moment.
    await page.addInitScript(() => {
        window.calls = [];
        const record = (what) => window.calls.push({ what, active: navigator.userActivation.isActive });
        navigator.share = () => { record("share"); return Promise.resolve(); };
        window.open = () => { record("open"); return null; };
    });
});

afterEach(async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
});

async function open_and_tap() {
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await page.evaluate((key) => localStorage.setItem(key, "personalised"), consent_key);
    await page.waitForFunction(() => document.getElementById("tap-title").textContent === "Tap to play",
                               null, { timeout: 60000 });
    await page.tap("#tap");
    await page.waitForFunction(() => window.quakestone.state() !== null);
    await page.waitForTimeout(1500);
}

// The middle of a listed control, in the page's CSS pixels: the layout is fitted into the canvas.
async function middle_of(name) {
    return page.evaluate((name) => {
        const control = window.quakestone.controls().find((listed) => listed.name === name);
        if (!control) return null;
        const box = document.getElementById("game").getBoundingClientRect();
        const scale = Math.min(box.width / 1080, box.height / 1920);
        const left = box.left + (box.width - 1080 * scale) / 2, top = box.top + (box.height - 1920 * scale) / 2;
        const [x, y, w, h] = control.rect;
        return { x: left + (x + w / 2) * scale, y: top + (y + h / 2) * scale };
    }, name);
}

// A finger's tap through the browser's own touch input.
async function touch(name) {
    const at = await middle_of(name);
    assert.ok(at, `${name} is not among ${JSON.stringify(await page.evaluate(() => window.quakestone.controls()))}`);
    await page.touchscreen.tap(at.x, at.y);
}

test("share and rate, tapped with trusted touch input, run inside the tap's user gesture", async () => {
    await open_and_tap();
    await touch("settings_button");
    await page.waitForTimeout(800);  // the panel slides in
    assert.equal((await page.evaluate(() => window.quakestone.state())).ads_overlay, "none");
    await page.evaluate(() => { window.calls = []; });
    await touch("share");
    await page.waitForTimeout(300);
    await touch("rate");
    await page.waitForTimeout(300);
    const calls = await page.evaluate(() => window.calls);
    assert.deepEqual(calls, [{ what: "share", active: true }, { what: "open", active: true }]);
    assert.deepEqual(problems, []);
});

test("a touch that starts on Share and swipes away shares nothing", async () => {
    await open_and_tap();
    await touch("settings_button");
    await page.waitForTimeout(800);
    await page.evaluate(() => { window.calls = []; });
    const from = await middle_of("share");
    const cdp = await context.newCDPSession(page);
    const point = (x, y) => [{ x, y, id: 1 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from.x, from.y) });
    for (let step = 1; step <= 5; ++step) {
        await page.waitForTimeout(20);
        await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(from.x + 30 * step, from.y) });
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(300);
    assert.deepEqual(await page.evaluate(() => window.calls), []);
});
