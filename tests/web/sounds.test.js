// Browser tests of the game's sounds on the web, on Debian's chromium as a phone: the pack of the
// sounds not heard in the first minute stays out of the first download and is fetched once, after
// the first frame; a failed fetch is one console line and the game plays on, silent for those.
const { test } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const phone_page = require("./phone_page");

const web_dir = process.env.QS_WEB_DIR || path.resolve(__dirname, "../../web");
const later_pack = "sounds/packs/later.ogg";

let server, page, errors;
phone_page.fresh_phone_for_each_test(web_dir, { width: 390, height: 844 }, 1,
                                     (now) => ({ server, page, problems: errors } = now));

const url = () => `${server.url}/index.html`;

test("the later sounds are fetched once, after the first frame", async () => {
    await phone_page.open_game(page, url());
    await page.waitForTimeout(1000);
    const seen = await page.evaluate((pack) => ({
        first_frame: performance.getEntriesByName("qs-first-frame")[0].startTime,
        fetches: performance.getEntriesByType("resource").filter((entry) => entry.name.endsWith(pack))
            .map((entry) => entry.startTime),
    }), later_pack);
    assert.equal(seen.fetches.length, 1, JSON.stringify(seen));
    assert.ok(seen.fetches[0] > seen.first_frame, JSON.stringify(seen));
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
