// Two tabs of the game on one origin, on the served build in one browser: one plays at a time; the
// other says the game is open in another tab and takes it over when asked, and every unit mined in
// either is kept. The browser is asked to keep the storage at the start tap.
const { test } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const phone_page = require("./phone_page");

const web_dir = process.env.QS_WEB_DIR || path.resolve(__dirname, "../../web");
let server, page, phone, problems;
phone_page.fresh_phone_for_each_test(web_dir, { width: 390, height: 844 }, 1, (given) => ({ server, phone, page, problems } = given));

const units = async (tab) => (await tab.evaluate(() => window.quakestone.state())).prefs.stone_cobblestone || 0;

// Jerks the tab's phone until its count reaches `count` (three swings a unit), at most 4 jerks a unit.
async function mine_to(tab, count) {
    await tab.bringToFront();
    for (let i = 0; i < 4 * count && (await units(tab)) < count; ++i) await phone_page.jerk(tab);
    return units(tab);
}

const notice = (tab) => tab.evaluate(() => {
    const shown = document.getElementById("elsewhere");
    return shown && !shown.hidden ? shown.textContent : "";
});

test("one tab plays at a time, and taking the game over keeps every unit of both", async () => {
    await page.addInitScript(() => {
        window.persist_asked = 0;
        const persist = navigator.storage.persist.bind(navigator.storage);
        navigator.storage.persist = () => { ++window.persist_asked; return persist(); };
    });
    const url = `${server.url}/index.html`;
    await phone_page.open_game(page, url);
    assert.equal(await mine_to(page, 2), 2);
    assert.ok(await page.evaluate(() => window.persist_asked) >= 1, "the browser was not asked to keep the storage");

    const second = await phone.context.newPage();
    second.on("pageerror", (error) => problems.push(String(error)));
    await second.goto(url);
    await phone_page.wait_for_tap_to_play(second);
    await second.tap("#tap");
    await second.waitForFunction(() => /open in another tab/.test(document.getElementById("elsewhere")?.textContent || ""));
    assert.equal(await second.evaluate(() => window.quakestone.state()), null, "the second tab started a game too");
    assert.equal(await mine_to(page, 3), 3, "the first tab plays on meanwhile");

    await second.bringToFront();
    await second.tap("#elsewhere button");
    await second.waitForFunction(() => window.quakestone.state() !== null, null, { timeout: 20000 });
    assert.match(await notice(page), /now playing in another tab/);
    assert.equal(await units(second), 3, "the second tab starts from what the first kept");
    assert.equal(await notice(second), "");

    // The first tab plays no more: its jerks swing nothing.
    const first_swings = (await page.evaluate(() => window.quakestone.state())).mines;
    await page.bringToFront();
    for (let i = 0; i < 4; ++i) await phone_page.jerk(page);
    assert.equal((await page.evaluate(() => window.quakestone.state())).mines, first_swings);

    assert.equal(await mine_to(second, 5), 5);
    await second.reload();
    await phone_page.wait_for_tap_to_play(second);
    await second.tap("#tap");
    await second.waitForFunction(() => window.quakestone.state() !== null, null, { timeout: 20000 });
    assert.equal(await units(second), 5, "every unit of both tabs is kept");
    assert.deepEqual(problems, []);
});
