// Browser tests of the web build on Debian's chromium, headless, WebGL on SwiftShader. Each test
// opens the page from web/ on a local server of its own, taps the first screen, plays with
// synthetic devicemotion and touch events, and reads the game through the page's read-only hook
// (window.quakestone.state()). The promotion's picture is served to the page's fetch by the test, as
// the network would, from an address the page gives in place of the build's placeholder.
const { test, before, after, beforeEach, afterEach } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { chromium } = require("playwright-core");
const { serve_folder } = require("./static_server");
const phone_page = require("./phone_page");

const root = path.resolve(__dirname, "../..");
const web_dir = process.env.QS_WEB_DIR || path.join(root, "web");
const asset_dir = process.env.QS_ASSET_DIR || path.join(root, "build/assets");

// Under the top-level domain kept for tests: no real host, yet no placeholder either.
const promo_link = "https://promo.quakestone.test/skins.png";
const placeholder_link = /QS_PROMO_PICTURE_LINK "([^"]+)"/.exec(
    fs.readFileSync(path.join(root, "settings/build_settings.cmake"), "utf8"))[1];
const { consent_key } = phone_page;

let server, context, page, problems, profile, logged, promo_requests;

function chromium_path() {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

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
        executablePath: chromium_path(), headless: true, args,
        viewport: { width: 360, height: 640 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
    });
    page = context.pages()[0] || (await context.newPage());
    problems = [];
    logged = [];
    promo_requests = 0;
    await context.route(promo_link, (route) => {
        ++promo_requests;
        route.fulfill({ status: 200, contentType: "image/png", headers: { "Access-Control-Allow-Origin": "*" },
                        body: fs.readFileSync(path.join(asset_dir, "ui/promo.png")) });
    });
    page.on("console", (message) => {
        logged.push(message.text());
        if (message.type() === "error") problems.push(message.text());
    });
    page.on("pageerror", (error) => problems.push(String(error)));
});

afterEach(async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
});

const url = () => `http://127.0.0.1:${server.address().port}/index.html`;
const state = () => page.evaluate(() => window.quakestone.state());

// Opens the page, taps the first screen and waits past the start-up cover, which holds mining off.
// Unless told otherwise, the player has answered the ads' consent dialog before, so it stays away,
// and the promotion's picture comes from the test's own address.
async function open_and_tap({ consent_answered = true, promo = promo_link } = {}) {
    await page.goto(url());
    if (consent_answered) await page.evaluate((key) => localStorage.setItem(key, "personalised"), consent_key);
    if (promo) await page.evaluate((link) => { Module.promoPictureLink = link; }, promo);
    await page.waitForFunction(() => document.getElementById("tap-title").textContent === "Tap to play",
                               null, { timeout: 60000 });
    await page.tap("#tap");
    await page.waitForFunction(() => window.quakestone.state() !== null);
    await page.waitForTimeout(1500);
}

async function touch_swipe(from, to) {
    const cdp = await context.newCDPSession(page);
    const point = ([x, y]) => [{ x, y, id: 1 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
    for (let step = 1; step <= 5; ++step) {
        const at = [from[0] + (to[0] - from[0]) * step / 5, from[1] + (to[1] - from[1]) * step / 5];
        await page.waitForTimeout(20);
        await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(at) });
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

async function mine_one_unit() {
    for (let i = 0; i < 12 && !((await state()).prefs.stone_cobblestone >= 1); ++i) await phone_page.jerk(page);
    return (await state()).prefs.stone_cobblestone;
}

test("the page loads and starts at a tap without console errors", async () => {
    await open_and_tap();
    assert.equal((await state()).active_tool, "pickaxe");
    assert.deepEqual(problems, []);
});

test("devicemotion jerks swing the pickaxe and collect a unit", async () => {
    await open_and_tap();
    assert.ok((await mine_one_unit()) >= 1, JSON.stringify(await state()));
    assert.ok((await state()).mines >= 6);
    assert.deepEqual(problems, []);
});

test("a touch swipe turns the ring to another tool", async () => {
    await open_and_tap();
    await touch_swipe([300, 320], [60, 330]);
    await page.waitForFunction(() => window.quakestone.state().active_tool !== "pickaxe", null, { timeout: 5000 });
    assert.deepEqual(problems, []);
});

test("progress survives a reload", async () => {
    await open_and_tap();
    const mined = await mine_one_unit();
    assert.ok(mined >= 1);
    await page.reload();
    await open_and_tap();
    assert.equal((await state()).prefs.stone_cobblestone, mined);
    assert.deepEqual(problems, []);
});

const palette_of = (png_bytes, top) => phone_page.palette_of(page, png_bytes, top);

test("a screenshot shows the pickaxe in front of the cobblestone block", async () => {
    await open_and_tap();
    const shot = await page.screenshot();
    fs.writeFileSync(path.join(os.tmpdir(), "quakestone-web.png"), shot);
    const seen = new Set((await palette_of(shot, 100000)).filter((c) => c.count >= 20).map((c) => c.key));
    for (const sprite of ["Initial/Tools/pickaxe.png", "blocks/stone_cobblestone.png"]) {
        const colours = await palette_of(fs.readFileSync(path.join(asset_dir, sprite)), 6);
        const shown = colours.filter((c) => seen.has(c.key));
        assert.ok(shown.length >= 3, `${sprite}: ${shown.length} of its main colours ${JSON.stringify(colours)} on screen`);
    }
    assert.deepEqual(problems, []);
});

test("a damaged stored value reads as the default and says so on the console", async () => {
    await page.goto(url());
    await page.evaluate(() => localStorage.setItem("quakestone.stone_cobblestone", "i:lots"));
    await open_and_tap();
    assert.equal((await state()).prefs.stone_cobblestone, undefined);
    assert.equal(problems.length, 1);
    assert.match(problems[0], /store: the saved value of stone_cobblestone is damaged/);
});

// Reference layout pixels (1080 x 1920) on the 360 x 640 page.
const on_page = ([x, y]) => [x / 3, y / 3];

test("the ads' consent dialog takes the tap and keeps the answer under its own key", async () => {
    await open_and_tap({ consent_answered: false });
    await page.waitForFunction(() => window.quakestone.state().ads_overlay === "consent", null, { timeout: 5000 });
    // The WebGL renderer draws the dialog: its panel and its green "Yes" cover much of the page.
    const palette = await palette_of(await page.screenshot(), 100000);
    const pixels_near = ([r, g, b]) => palette.filter((c) => {
        const [cr, cg, cb] = c.key.split(",").map(Number);
        return Math.abs(cr - r) <= 1 && Math.abs(cg - g) <= 1 && Math.abs(cb - b) <= 1;
    }).reduce((sum, c) => sum + c.count, 0);
    assert.ok(pixels_near([33, 38, 51]) > 20000, "the dialog's panel");
    assert.ok(pixels_near([61, 140, 77]) > 3000, "the Yes button");
    await touch_swipe([300, 320], [60, 330]);  // the dialog takes this too: the ring stays
    assert.equal((await state()).active_tool, "pickaxe");
    const [x, y] = on_page([320, 1180]);  // "Yes"
    await page.touchscreen.tap(x, y);
    await page.waitForFunction(() => window.quakestone.state().ads_overlay === "none", null, { timeout: 5000 });
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), consent_key), "personalised");
    assert.equal((await state()).prefs[consent_key], undefined);
    assert.deepEqual(problems, []);
});

test("the settings panel's share entry opens the browser's share sheet with the game's texts", async () => {
    await open_and_tap();
    await page.evaluate(() => {
        window.shared = [];
        navigator.share = (data) => { window.shared.push(data); return Promise.resolve(); };
    });
    assert.ok(await page.evaluate(() => window.quakestone.press("settings_button")));
    assert.ok(await page.evaluate(() => window.quakestone.press("share")));
    assert.deepEqual(await page.evaluate(() => window.shared), [{
        title: "Mining - Quakestone",
        text: "Wow it feels like real Blockvale mining. \n Check it out Mining - Quakestone " +
              "https://store.quakestone.example/app/example.quakestone",
    }]);
    assert.deepEqual(problems, []);
});

test("without a share sheet the text goes to the clipboard with a notice on the page", async () => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await open_and_tap();
    await page.evaluate(() => { navigator.share = undefined; });
    await page.evaluate(() => window.quakestone.press("settings_button") && window.quakestone.press("share"));
    await page.waitForSelector("#notice", { timeout: 5000 });
    assert.match(await page.textContent("#notice"), /the text is on the clipboard, paste it to share/);
    assert.match(await page.evaluate(() => navigator.clipboard.readText()), /^Wow it feels like real Blockvale mining/);
    assert.deepEqual(problems, []);
});

test("the promotion's picture arrives through fetch", async () => {
    await open_and_tap();
    await page.waitForTimeout(500);
    assert.ok(promo_requests >= 1);
    assert.deepEqual(logged.filter((line) => /promotion picture not shown/.test(line)), []);
    assert.deepEqual(problems, []);
});

test("with the build's placeholder address the promotion asks for nothing and says why", async () => {
    let placeholder_requests = 0;
    await context.route(/^https?:\/\/[^/]*\.example([:/]|$)/, (route) => { ++placeholder_requests; route.abort(); });
    await open_and_tap({ promo: null });
    await page.waitForTimeout(500);
    assert.equal(placeholder_requests, 0);
    assert.equal(promo_requests, 0);
    assert.ok(logged.some((line) => line.includes(`${placeholder_link} is a placeholder address`)), JSON.stringify(logged));
    assert.deepEqual(problems, []);
});

// The promotion's picture answered otherwise: each answer fails with its reason on the console.
for (const [what, answer, reason] of [
    ["an HTTP error", { status: 404, body: "gone" }, /download failed: HTTP 404/],
    ["more than 2 MiB", { status: 200, contentType: "image/png", body: Buffer.alloc(3 * 1024 * 1024) },
     /download larger than 2097152 bytes/],
    ["no picture", { status: 200, contentType: "image/png", body: "not a picture at all" }, /promotion picture not shown: /],
    ["a 1 x 1 picture whose data inflates to 2 GB", { status: 200, contentType: "image/png",
        body: fs.readFileSync(path.join(root, "tests/fuzz/corpus/fuzz_picture_decoder/inflating-1x1")) },
     /does not inflate to the 5 bytes a 1 x 1 picture needs/],
]) {
    test(`a promotion picture answered with ${what} is a failure`, async () => {
        await context.unroute(promo_link);
        await context.route(promo_link, (route) =>
            route.fulfill({ ...answer, headers: { "Access-Control-Allow-Origin": "*" } }));
        await open_and_tap();
        await page.waitForTimeout(500);
        assert.ok(logged.some((line) => /promotion picture not shown: /.test(line) && reason.test(line)), JSON.stringify(logged));
        // The game's memory only grows, so its size now is its peak.
        const heap_mb = await page.evaluate(() => Module.HEAPU8.length / (1024 * 1024));
        assert.ok(heap_mb < 300, `the game's memory grew to ${heap_mb} MB`);
        // The browser's own line about an HTTP error is no fault of the game.
        assert.deepEqual(problems.filter((line) => !/Failed to load resource/.test(line)), []);
    });
}
