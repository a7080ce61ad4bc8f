// A player on a phone with no motion sensor (no devicemotion reading ever reaches the page) turns
// tap-to-mine on in the settings and plays from an empty store to the bow by touch alone: taps on
// the block mine it, taps on the picker choose what to mine, swipes across the play area turn the
// ring. Every press is the browser's own touch input where the game draws the control.
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { serve_folder } = require("./static_server");
const { open_phone, open_game, controls, touch, drag } = require("./phone_page");

const root = path.resolve(__dirname, "../..");
const web_dir = process.env.QS_WEB_DIR || path.join(root, "web");

// The tools in the order they unlock, each with what it mines for the ones after it: [key, units,
// the picker's entry to choose first, when not the tool's first block].
const plan = [
    ["pickaxe", [["stone_cobblestone", 7], ["stone_iron", 12, true], ["stone_gold", 10, true],
                 ["stone_redstone", 8, true], ["stone_ice", 11, true], ["stone_emereald", 5, true],
                 ["stone_coal", 10, true]]],
    ["axe", [["wood_oak", 12], ["wood_britch", 5, true]]],
    ["hoe", [["hoe_grass", 15]]],
    ["flintSteel", [["flintsteel", 5]]],
    ["sword", [["pig", 5, true], ["blaze", 5, true], ["cow", 5, true], ["creper", 5, true]]],
    ["shovel", [["grass_dirt", 12], ["grass_sand", 5, true]]],
];
const taps_per_unit = 40;  // far more than any block needs: a player who keeps tapping gets there

let server, phone, page, ads_shut = 0;

before(async () => {
    server = await serve_folder(web_dir);
    phone = await open_phone();
    page = phone.page;
    // Headless chromium has no sensor: what devicemotion events it sends carry no reading.
    await page.addInitScript(() => {
        window.motion_readings = 0;
        window.addEventListener("devicemotion", (event) => {
            const reading = event.accelerationIncludingGravity;
            if (reading && [reading.x, reading.y, reading.z].some((axis) => axis !== null)) ++window.motion_readings;
        }, true);
    });
    await open_game(page, `http://127.0.0.1:${server.address().port}/index.html`);
});

after(async () => {
    await phone.close();
    await new Promise((done) => server.close(done));
});

const state = () => page.evaluate(() => window.quakestone.state());
// An ad that came up in the meantime, shut as a player would.
async function shut_ad() {
    if (!(await controls(page)).some((control) => control.name === "ad_close")) return;
    await touch(page, "ad_close");
    await page.waitForTimeout(500);
    ++ads_shut;
}

async function press(name) {
    await shut_ad();
    await touch(page, name);
}

const picker_open = async () => (await controls(page)).some((control) => control.name.startsWith("entry/"));

// A swipe from left to right across the play area, which turns the ring to the next tool.
async function turn() {
    await shut_ad();
    await drag(page, [200, 1300], [900, 1300]);
    await page.waitForTimeout(1200);
}

async function choose(entry) {
    await press("modifier_button");
    await page.waitForTimeout(700);
    await press(`entry/${entry}`);
    await page.waitForTimeout(700);
    if (await picker_open()) {  // only the first choice shuts the picker by itself
        await press("modifier_button");
        await page.waitForTimeout(700);
    }
}

async function mine(key, units) {
    for (let tap = 0; tap < units * taps_per_unit; ++tap) {
        if (((await state()).prefs[key] || 0) >= units) return;
        await press("click_mine");
        await page.waitForTimeout(120);
    }
    assert.fail(`${units * taps_per_unit} taps left ${key} at ${(await state()).prefs[key] || 0} of ${units}`);
}

test("with tap-to-mine on, taps and swipes alone take an empty store to the bow", { timeout: 20 * 60 * 1000 }, async (t) => {
    const began = Date.now();
    const counts = plan.flatMap(([, blocks]) => blocks.map(([key]) => key));
    const start = await state();
    assert.deepEqual(counts.filter((key) => start.prefs[key]), [], JSON.stringify(start.prefs));
    await press("settings_button");
    await page.waitForTimeout(800);
    await press("click_mining_toggle");
    await press("settings_button");
    await page.waitForTimeout(800);
    for (const [index, [tool, blocks]] of plan.entries()) {
        if (index > 0) await turn();
        assert.equal((await state()).active_tool, tool);
        for (const [key, units, chosen] of blocks) {
            if (chosen) await choose(key);
            await mine(key, units);
        }
    }
    await turn();  // past the place tool, which would spend what was collected
    await turn();
    const won = await state();
    assert.equal(won.active_tool, "bow");
    assert.equal(won.prefs.bowunlocked, 1);
    assert.equal(won.prefs.Won, 1);
    assert.equal(await page.evaluate(() => window.motion_readings), 0);
    assert.deepEqual(phone.problems, []);
    t.diagnostic(`won after ${((Date.now() - began) / 60000).toFixed(1)} minutes, ${ads_shut} ads shut`);
});
