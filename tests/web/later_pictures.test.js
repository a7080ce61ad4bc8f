// Browser tests of the pictures the first download leaves out (pictures/later.pack, fetched after
// the first frame), on Debian's chromium as a phone, the build served by scripts/serve_web.py as it
// ships: the game starts and plays while the pack is still on its way, with nothing logged; the
// picker's blocks show once it arrives; and a visit offline after the first has them all the same.
const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const phone_page = require("./phone_page");

const root = path.resolve(__dirname, "../..");
const web_dir = process.env.QS_WEB_DIR || path.join(root, "web");
const asset_dir = process.env.QS_ASSET_DIR || path.join(root, "build/assets");
const pack = "pictures/later.pack";
const streamed_block = "blocks/stone_diamond.png";  // the picker's, in the pack

let server, phone, page, problems;
phone_page.fresh_phone_for_each_test(web_dir, { width: 390, height: 844 }, 2,
                                     (now) => ({ server, phone, page, problems } = now));

const url = () => `${server.url}/index.html`;
const state = () => page.evaluate(() => window.quakestone.state());

// The colours of the screen seen on 20 pixels or more.
async function screen_colours() {
    const palette = await phone_page.palette_of(page, await page.screenshot(), 100000);
    return new Set(palette.filter((c) => c.count >= 20).map((c) => c.key));
}

// The streamed block's main colours that show on the screen now, of those in `colours`.
async function shown(colours) {
    const seen = await screen_colours();
    return colours.filter((key) => seen.has(key));
}

async function block_colours() {
    return (await phone_page.palette_of(page, fs.readFileSync(path.join(asset_dir, streamed_block)), 6)).map((c) => c.key);
}

async function open_picker() {
    await phone_page.touch(page, "modifier_button");
    await page.waitForFunction(() => window.quakestone.controls().some((c) => c.name === "entry/stone_diamond"),
                               null, { timeout: 5000 });
    await page.waitForTimeout(1000);  // the panel slides in
}

test("the game starts and plays before the pictures' pack arrives, and the picker's blocks show once it does", async () => {
    let release;
    const arrival = new Promise((done) => { release = done; });
    await page.route(`**/${pack}`, async (route) => { await arrival; await route.continue(); });
    await phone_page.open_game(page, url());
    for (let i = 0; i < 12 && !((await state()).prefs.stone_cobblestone >= 1); ++i) await phone_page.jerk(page);
    assert.ok((await state()).prefs.stone_cobblestone >= 1, "a unit mined with the pack still on its way");
    await open_picker();
    const colours = await block_colours();
    const before = await shown(colours);
    const missing = colours.filter((key) => !before.includes(key));
    assert.ok(missing.length >= 3, `${streamed_block}'s colours ${JSON.stringify(colours)} show before it arrived`);

    const answered = page.waitForResponse((response) => response.url().endsWith(pack));
    release();
    await answered;
    let after = [];
    for (let i = 0; i < 20 && after.length < 3; ++i) {
        await page.waitForTimeout(250);
        after = await shown(missing);
    }
    assert.ok(after.length >= 3, `${after.length} of ${JSON.stringify(missing)} show once the pack is here`);
    assert.deepEqual(problems, []);
});

test("offline after a first visit, the picker's blocks come from the service worker's cache", async () => {
    await page.goto(url());
    await phone_page.wait_for_tap_to_play(page);
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });  // every file of the build kept
    await phone.context.setOffline(true);
    await phone_page.open_game(page, url());
    await open_picker();
    const colours = await block_colours();
    const on_screen = await shown(colours);
    assert.ok(on_screen.length >= 3, `${on_screen.length} of ${streamed_block}'s colours ${JSON.stringify(colours)} on screen`);
    assert.deepEqual(problems, []);
});
