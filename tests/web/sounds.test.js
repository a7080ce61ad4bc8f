// Browser tests of the game's sounds on the web, on Debian's chromium as a phone: the packs of the
// sounds the first block does not make stay out of the first download and are fetched once each,
// after the first frame, and a stone of theirs sounds once they are in; a failed fetch is one
// console line and the game plays on, silent for those.
const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const phone_page = require("./phone_page");

const web_dir = process.env.QS_WEB_DIR || path.resolve(__dirname, "../../web");
const streamed_packs = ["sounds/packs/stones.ogg", "sounds/packs/later.ogg"];
const later_pack = streamed_packs[1];

// The coal digs' lengths in samples, from the packs' index the web build was made with.
const coal_digs = fs.readFileSync(path.resolve(__dirname, "../../build/assets/sounds/packs/index.txt"), "utf8")
    .split("\n").map((line) => line.split(" ")).filter((words) => words[0] === "clip" && words[1].startsWith("sounds/dig/stone_coal_"))
    .map((words) => Number(words[4]));

let server, page, errors;
phone_page.fresh_phone_for_each_test(web_dir, { width: 390, height: 844 }, 1,
                                     (now) => ({ server, page, problems: errors } = now));

const url = () => `${server.url}/index.html`;

test("the sounds the first block does not make are fetched once each, after the first frame", async () => {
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

test("a stone whose sounds come after the first frame sounds once they are in", async () => {
    await page.addInitScript(() => {
        window.sound_starts = [];
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...when) {
            window.sound_starts.push(this.buffer ? this.buffer.length : 0);
            return start.apply(this, when);
        };
    });
    await phone_page.open_game(page, url());
    await page.waitForFunction((pack) => performance.getEntriesByType("resource").some(
        (entry) => entry.name.endsWith(pack) && entry.responseEnd > 0), streamed_packs[0]);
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
    const starts = await page.evaluate(() => window.sound_starts);
    assert.ok(starts.some((length) => coal_digs.includes(length)), `${JSON.stringify(starts)} has none of ${coal_digs}`);
    assert.deepEqual(errors, []);
});

test("a failed fetch of the later sounds is one line, and the game plays on", async () => {
    await page.route(`**/${later_pack}`, (route) => route.fulfill({ status: 404, body: "gone" }));
    await phone_page.open_game(page, url());
    await page.waitForTimeout(500);
    await phone_page.jerk(page);
    await page.waitForFunction(() => window.quakestone.state().mines >= 1);
    const about_pack = errors.filter((line) => line.includes(later_pack));
    assert.equal(about_pack.length, 1, JSON.stringify(errors));
    assert.match(about_pack[0], /not fetched \(status 404/);
});
