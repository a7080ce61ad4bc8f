// The player's own copy of their progress on the web: the settings' export row offers a download,
// the import row opens the page's file picker, and only a whole progress file of this game is put
// in the store's place; a damaged one changes nothing. Every press is a tap where the row is drawn.
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { serve_folder } = require("./static_server");
const { open_phone, open_game, touch } = require("./phone_page");

const root = path.resolve(__dirname, "../..");
const web_dir = process.env.QS_WEB_DIR || path.join(root, "web");

let server, phone, page, folder;

before(async () => {
    server = await serve_folder(web_dir);
    phone = await open_phone();
    page = phone.page;
    folder = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-progress-"));
    await page.addInitScript(() => {
        if (!localStorage.getItem("quakestone.stone_cobblestone")) localStorage.setItem("quakestone.stone_cobblestone", "i:7");
    });
    await open_game(page, `http://127.0.0.1:${server.address().port}/index.html`);
});

after(async () => {
    await phone.close();
    await new Promise((done) => server.close(done));
    fs.rmSync(folder, { recursive: true, force: true });
});

const stored = async () => (await page.evaluate(() => window.quakestone.state())).prefs;
const stored_count = async () => (await stored()).stone_cobblestone;

async function reset_counts() {
    await touch(page, "reset_modifiers");
    await page.waitForTimeout(300);
    await touch(page, "reset_modifiers_confirm");
    await page.waitForTimeout(300);
    assert.equal(await stored_count(), 0);
}

async function import_file(file) {
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), touch(page, "import_progress")]);
    await chooser.setFiles(file);
    await page.waitForTimeout(500);
}

test("exported progress comes back through the file picker, and a damaged file changes nothing", async () => {
    await touch(page, "settings_button");
    await page.waitForTimeout(1200);
    const [download] = await Promise.all([page.waitForEvent("download"), touch(page, "export_progress")]);
    assert.equal(download.suggestedFilename(), "quakestone-progress.json");
    const exported = path.join(folder, "exported.json");
    await download.saveAs(exported);
    const text = fs.readFileSync(exported, "utf8");
    assert.equal(JSON.parse(text).values.stone_cobblestone, 7);
    const before_export = await stored();

    await reset_counts();
    await import_file(exported);
    assert.deepEqual(await stored(), before_export);

    await reset_counts();
    const damaged = path.join(folder, "damaged.json");
    fs.writeFileSync(damaged, text.replace('"stone_cobblestone": 7', '"stone_cobblestone": 9000'));
    const kept = await page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort()));
    await import_file(damaged);
    assert.equal(await stored_count(), 0);
    assert.equal(await page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort())), kept);
    assert.deepEqual(phone.problems, []);
});
