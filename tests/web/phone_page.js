// The web build on a phone-sized page in Debian's chromium (headless, WebGL on SwiftShader, a touch
// screen and no motion sensor), played with the browser's own touch input: trusted events, as a
// phone's glass gives them. The page's window.quakestone.controls() says where each control is drawn.
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { before, after, beforeEach, afterEach } = require("node:test");
const { chromium } = require("playwright-core");
const { start_serve_web } = require("./serve_web");

const consent_key = "quakestone-house-ads.consent";
const gravity = 9.80665;

// A fresh browser profile showing a phone of `viewport` CSS pixels at that many device pixels to
// one; close() takes it all away, and `profile` is its folder. `env`: the browser's environment in
// place of this process's.
async function open_phone(viewport = { width: 390, height: 844 }, ratio = 1, { env } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-chromium-"));
    const args = ["--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim(),
        headless: true, args, viewport, deviceScaleFactor: ratio, hasTouch: true, isMobile: true, env,
    });
    const page = context.pages()[0] || (await context.newPage());
    const problems = [];
    page.on("pageerror", (error) => problems.push(String(error)));
    const close = async () => {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return { context, page, problems, close, profile };
}

// A test file's set-up: the build in `web_dir` served once for the file, and a fresh phone (as
// open_phone makes it) for each test, whose problems take the page's console errors too. `take` is
// handed { server, phone, page, problems } as each comes, for the file's own names.
function fresh_phone_for_each_test(web_dir, viewport, ratio, take) {
    let server, phone;
    before(async () => {
        server = await start_serve_web(web_dir);
        take({ server });
    });
    after(async () => { await server.stop(); });
    beforeEach(async () => {
        phone = await open_phone(viewport, ratio);
        const { page, problems } = phone;
        page.on("console", (message) => { if (message.type() === "error") problems.push(message.text()); });
        take({ server, phone, page, problems });
    });
    afterEach(async () => { await phone.close(); });
}

async function wait_for_tap_to_play(page) {
    await page.waitForFunction(() => document.getElementById("tap-title").textContent === "Tap to play",
                               null, { timeout: 60000 });
}

// Opens the game at `url` on a store whose only value is the answered ads' consent, taps the first
// screen and waits past the start-up cover.
async function open_game(page, url) {
    await page.goto(url);
    await page.evaluate((key) => localStorage.setItem(key, "personalised"), consent_key);
    await wait_for_tap_to_play(page);
    await page.tap("#tap");
    await page.waitForFunction(() => window.quakestone.state() !== null);
    await page.waitForTimeout(1500);
}

// A point of the 1080 x 1920 layout in the page's CSS pixels: the layout is fitted into the canvas.
async function to_page(page, x, y) {
    return page.evaluate(([x, y]) => {
        const box = document.getElementById("game").getBoundingClientRect();
        const scale = Math.min(box.width / 1080, box.height / 1920);
        const left = box.left + (box.width - 1080 * scale) / 2, top = box.top + (box.height - 1920 * scale) / 2;
        return { x: left + x * scale, y: top + y * scale };
    }, [x, y]);
}

const controls = (page) => page.evaluate(() => window.quakestone.controls());

// The middle of a listed control in CSS pixels; null when no such control is drawn now.
async function middle_of(page, name) {
    const control = (await controls(page)).find((listed) => listed.name === name);
    if (!control) return null;
    const [x, y, w, h] = control.rect;
    return to_page(page, x + w / 2, y + h / 2);
}

// A finger's tap on the control where it is drawn.
async function touch(page, name) {
    const at = await middle_of(page, name);
    assert.ok(at, `${name} is not among ${JSON.stringify(await controls(page))}`);
    await page.touchscreen.tap(at.x, at.y);
}

// A finger going down at one point of the layout and lifted at another, moved in `steps` steps.
async function drag(page, from, to, steps = 5) {
    const [start, end] = [await to_page(page, ...from), await to_page(page, ...to)];
    const cdp = await page.context().newCDPSession(page);
    const point = (t) => [{ x: start.x + (end.x - start.x) * t, y: start.y + (end.y - start.y) * t, id: 1 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(0) });
    for (let step = 1; step <= steps; ++step) {
        await page.waitForTimeout(20);
        await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(step / steps) });
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
}

// The phone lying flat, then one brisk jerk along its long side, in the browser's units and signs.
async function jerk(page) {
    const motion = (y) => page.evaluate(([y, z]) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
        accelerationIncludingGravity: { x: 0, y, z }, interval: 16 })), [y, gravity]);
    await motion(0.5 * gravity);
    await page.waitForTimeout(60);
    await motion(0);
    await page.waitForTimeout(240);
}

// The most frequent opaque colours of a picture, as "r,g,b" keys, decoded by the page itself.
async function palette_of(page, png_bytes, top) {
    return page.evaluate(async ([data, top]) => {
        const image = new Image();
        image.src = "data:image/png;base64," + data;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const drawing = canvas.getContext("2d");
        drawing.drawImage(image, 0, 0);
        const pixels = drawing.getImageData(0, 0, image.width, image.height).data;
        const counts = new Map();
        for (let i = 0; i < pixels.length; i += 4) {
            if (pixels[i + 3] < 255) continue;
            const key = `${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`;
            counts.set(key, (counts.get(key) || 0) + 1);
        }
        return [...counts.entries()].sort((a, b) => b[1] - a[1]).slice(0, top).map(([key, count]) => ({ key, count }));
    }, [png_bytes.toString("base64"), top]);
}

module.exports = { consent_key, open_phone, fresh_phone_for_each_test, wait_for_tap_to_play, open_game, to_page,
                   controls, middle_of, touch, drag, jerk, palette_of };
