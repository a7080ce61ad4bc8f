// Browser tests of the game's sounds on the web, on Debian's chromium as a phone: the first download
// has only the first block's first dig and first break; the packs of the other sounds stay out of
// it and are fetched once each, after the first frame. Until the first block's other variants
// arrive its swings and its break sound with those it has, and they join in once they are in; a
// stone of the later packs sounds once they are in; a failed fetch is one console line and the
// game plays on with the sounds it has.
const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const phone_page = require("./phone_page");

const web_dir = process.env.QS_WEB_DIR || path.resolve(__dirname, "../../web");
const streamed_packs = ["sounds/packs/first_others.ogg", "sounds/packs/stones.ogg", "sounds/packs/later.ogg"];
const [first_others_pack, stones_pack, later_pack] = streamed_packs;

// The lengths in samples of the clips whose path starts so, from the packs' index the web build
// was made with.
const index = fs.readFileSync(path.resolve(__dirname, "../../build/assets/sounds/packs/index.txt"), "utf8")
    .split("\n").map((line) => line.split(" ")).filter((words) => words[0] === "clip");
const lengths = (prefix) => index.filter((words) => words[1].startsWith(prefix)).map((words) => Number(words[4]));
const coal_digs = lengths("sounds/dig/stone_coal_");
const first_download = lengths("sounds/dig/stone_cobblestone_1").concat(lengths("sounds/pop/stone_cobblestone_1"));
const other_digs = lengths("sounds/dig/stone_cobblestone_").filter((length) => !first_download.includes(length));

let server, page, errors;
phone_page.fresh_phone_for_each_test(web_dir, { width: 390, height: 844 }, 1,
                                     (now) => ({ server, page, problems: errors } = now));

const url = () => `${server.url}/index.html`;

test("the sounds outside the first download are fetched once each, after the first frame", async () => {
    await phone_page.open_game(page, url());
    await page.waitForTimeout(1000);
    for (const pack of streamed_packs) {
        const seen = await page.evaluate((pack) => ({
            first_frame: performance.getEntriesByName("qs-first-frame")[0].startTime,
            fetches: performance.getEntriesByType("resource").filter((entry) => entry.name.endsWith(pack))
                .map((entry) => entry.startTime),
        }), pack);
        assert.equal(seen.fetches.length, 1, `${pack}: ${JSON.stringify(seen)}`);
        assert.ok(seen.fetches[0] > seen.first_frame, `${pack}: ${JSON.stringify(seen)}`);
    }
    assert.deepEqual(errors, []);
});

// Every sound the page starts, as its samples' length, into window.sound_starts.
function record_sound_starts() {
    return page.addInitScript(() => {
        window.sound_starts = [];
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...when) {
            window.sound_starts.push(this.buffer ? this.buffer.length : 0);
            return start.apply(this, when);
        };
    });
}

const sound_starts = () => page.evaluate(() => window.sound_starts);

// Jerks until the first block has broken once, each jerk a swing (they come further apart than
// the swings' cadence); the swings made, and the sounds they started.
async function break_the_first_block() {
    let swings = 0;
    for (; swings < 16 && !((await page.evaluate(() => window.quakestone.state())).prefs.stone_cobblestone >= 1); ++swings)
        await phone_page.jerk(page);
    await page.waitForTimeout(300);
    const state = await page.evaluate(() => window.quakestone.state());
    assert.ok(state.prefs.stone_cobblestone >= 1, JSON.stringify(state));
    return { swings, starts: await sound_starts() };
}

test("the first block's swings and break sound while its other sounds are on their way, which join in once here", async () => {
    await record_sound_starts();
    let release;
    const arrival = new Promise((done) => { release = done; });
    await page.route(`**/${first_others_pack}`, async (route) => { await arrival; await route.continue(); });
    await phone_page.open_game(page, url());
    const before = await break_the_first_block();
    assert.equal(before.starts.length, before.swings, `${JSON.stringify(before)}: a sound a swing`);
    assert.ok(before.starts.every((length) => first_download.includes(length)), `${JSON.stringify(before)}: only ${first_download}`);
    assert.equal(before.starts.at(-1), first_download.at(-1), `${JSON.stringify(before)}: the break's sound last`);

    const answered = page.waitForResponse((response) => response.url().endsWith(first_others_pack));
    release();
    await answered;
    await page.waitForTimeout(500);  // read in the page's idle time
    await page.evaluate(() => { window.sound_starts.length = 0; });
    for (let i = 0; i < 12 && !(await sound_starts()).some((length) => other_digs.includes(length)); ++i)
        await phone_page.jerk(page);
    const after = await sound_starts();
    assert.ok(after.some((length) => other_digs.includes(length)), `${JSON.stringify(after)} has none of ${other_digs}`);
    assert.deepEqual(errors, []);
});

test("a stone whose sounds come after the first frame sounds once they are in", async () => {
    await record_sound_starts();
    await phone_page.open_game(page, url());
    await page.waitForFunction((pack) => performance.getEntriesByType("resource").some(
        (entry) => entry.name.endsWith(pack) && entry.responseEnd > 0), stones_pack);
    const press = async (control) => {
        assert.ok(await page.evaluate((control) => window.quakestone.press(control), control), control);
        await page.waitForTimeout(700);
    };
    await press("modifier_button");
    await press("entry/stone_coal");
    await page.evaluate(() => { window.sound_starts.length = 0; });
    await phone_page.jerk(page);
    await page.waitForFunction(() => window.quakestone.state().mines >= 1);
    await page.waitForTimeout(200);
    const starts = await sound_starts();
    assert.ok(starts.some((length) => coal_digs.includes(length)), `${JSON.stringify(starts)} has none of ${coal_digs}`);
    assert.deepEqual(errors, []);
});

for (const pack of [first_others_pack, later_pack]) {
    test(`a failed fetch of ${pack} is one line, and the game plays on with the sounds it has`, async () => {
        await record_sound_starts();
        await page.route(`**/${pack}`, (route) => route.fulfill({ status: 404, body: "gone" }));
        await phone_page.open_game(page, url());
        await page.waitForTimeout(500);
        const { swings, starts } = await break_the_first_block();
        assert.equal(starts.length, swings, `${JSON.stringify(starts)}: a sound a swing`);
        const about_pack = errors.filter((line) => line.includes(pack));
        assert.equal(about_pack.length, 1, JSON.stringify(errors));
        assert.match(about_pack[0], /not fetched \(status 404/);
        const browsers_own = /^Failed to load resource: the server responded with a status of 404/;
        assert.deepEqual(errors.filter((line) => !browsers_own.test(line)), about_pack);
    });
}
