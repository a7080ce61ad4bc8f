// The web build under a finger: on a phone-sized page the browser's own touch input (trusted
// events: page.touchscreen and CDP touch events) opens the settings and presses Share and Rate
// where the game draws them, and both run inside the tap's user gesture
// (navigator.userActivation.isActive at the call), as sharing and opening a page require.
const { test, before, after, beforeEach, afterEach } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { serve_folder } = require("./static_server");
const { open_phone, open_game, controls, middle_of, touch, drag } = require("./phone_page");

const root = path.resolve(__dirname, "../..");
const web_dir = process.env.QS_WEB_DIR || path.join(root, "web");

let server, phone, page;

before(async () => {
    server = await serve_folder(web_dir);
});

after(async () => {
    await new Promise((done) => server.close(done));
});

beforeEach(async () => {
    phone = await open_phone();
    page = phone.page;
    // The share sheet and a new tab, as spies: each call records whether the page had the user's
    // activation at that moment.
    await page.addInitScript(() => {
        window.calls = [];
        const record = (what) => window.calls.push({ what, active: navigator.userActivation.isActive });
        navigator.share = () => { record("share"); return Promise.resolve(); };
        window.open = () => { record("open"); return null; };
    });
    await open_game(page, `http://127.0.0.1:${server.address().port}/index.html`);
});

afterEach(async () => {
    await phone.close();
});

test("share and rate, tapped with trusted touch input, run inside the tap's user gesture", async () => {
    await touch(page, "settings_button");
    await page.waitForTimeout(800);  // the panel slides in
    assert.equal((await page.evaluate(() => window.quakestone.state())).ads_overlay, "none");
    await page.evaluate(() => { window.calls = []; });
    await touch(page, "share");
    await page.waitForTimeout(300);
    await touch(page, "rate");
    await page.waitForTimeout(300);
    const calls = await page.evaluate(() => window.calls);
    assert.deepEqual(calls, [{ what: "share", active: true }, { what: "open", active: true }]);
    assert.deepEqual(phone.problems, []);
});

test("a touch that starts on Share and swipes away shares nothing", async () => {
    await touch(page, "settings_button");
    await page.waitForTimeout(800);
    await page.evaluate(() => { window.calls = []; });
    const [x, y, w, h] = (await controls(page)).find((control) => control.name === "share").rect;
    await drag(page, [x + w / 2, y + h / 2], [x + w / 2 + 400, y + h / 2]);
    await page.waitForTimeout(300);
    assert.deepEqual(await page.evaluate(() => window.calls), []);
});

test("a touch on Share that the browser takes away shares nothing", async () => {
    await touch(page, "settings_button");
    await page.waitForTimeout(800);
    await page.evaluate(() => { window.calls = []; });
    const at = await middle_of(page, "share");
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchCancel", touchPoints: [] });
    await page.waitForTimeout(300);
    await touch(page, "rate");  // the next touch is a fresh one
    await page.waitForTimeout(300);
    assert.deepEqual(await page.evaluate(() => window.calls), [{ what: "open", active: true }]);
});
