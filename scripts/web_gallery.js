// Screenshots of the web build in a phone-sized headless chromium page (390 x 844 at 3x): the tap
// screen, mining, the picker, the settings, a pop-up, a locked tool's progress, an unlock and the
// win's celebration, into a folder (default
// build/gallery/web). Needs the web build (scripts/build_web.sh) and the browser tests' package:
//   node scripts/web_gallery.js [FOLDER]
const path = require("node:path");
const fs = require("node:fs");
const os = require("node:os");
const { execFileSync } = require("node:child_process");
const root = path.resolve(__dirname, "..");
const { chromium } = require(path.join(root, "tests/web/node_modules/playwright-core"));
const { serve_folder } = require(path.join(root, "tests/web/static_server.js"));

const out = process.argv[2] || path.join(root, "build/gallery/web");
const gravity = 9.80665;

async function main() {
    fs.mkdirSync(out, { recursive: true });
    const server = await serve_folder(path.join(root, "web"));
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-gallery-"));
    const args = ["--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim(),
        headless: true, args, viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
    });
    const page = context.pages()[0] || (await context.newPage());
    const shot = (name) => page.screenshot({ path: path.join(out, name + ".png") });
    const press = (name) => page.evaluate((control) => window.quakestone.press(control), name);
    const jerk = async () => {
        for (const y of [0.5 * gravity, 0]) {
            await page.evaluate(([y, z]) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
                accelerationIncludingGravity: { x: 0, y, z }, interval: 16 })), [y, gravity]);
            await page.waitForTimeout(y ? 60 : 240);
        }
    };

    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await page.evaluate(() => localStorage.setItem("quakestone-house-ads.consent", "personalised"));
    await page.waitForFunction(() => document.getElementById("tap-title").textContent === "Tap to play", null,
                               { timeout: 60000 });
    await shot("tap_to_play");
    await page.tap("#tap");
    await page.waitForFunction(() => window.quakestone.state() !== null);
    await page.waitForTimeout(300);
    await shot("start");
    await page.waitForTimeout(1500);
    for (let k = 0; k < 3; ++k) await jerk();
    await shot("mining");
    await press("modifier_button");
    await page.waitForTimeout(800);
    await shot("picker");
    await press("modifier_button");
    await page.waitForTimeout(800);
    await press("settings_button");
    await page.waitForTimeout(800);
    await shot("settings");
    await press("reset");
    await page.waitForTimeout(300);
    await shot("reset_popup");
    await press("reset_cancel");
    await press("settings_button");
    await page.waitForTimeout(800);
    await shot("back_to_mining");

    // Again with counts: the hoe short of its redstone, the bow's needs met.
    await page.evaluate(() => {
        const counts = { wood_britch: 6, stone_redstone: 3, grass_dirt: 12, grass_sand: 5, creper: 5 };
        for (const [key, count] of Object.entries(counts)) localStorage.setItem("quakestone." + key, "i:" + count);
    });
    await page.reload();
    await page.waitForFunction(() => document.getElementById("tap-title").textContent === "Tap to play", null,
                               { timeout: 60000 });
    await page.tap("#tap");
    await page.waitForFunction(() => window.quakestone.state() !== null);
    await page.waitForTimeout(4500);  // the house ad has started and loaded an interstitial
    for (const key of ["ArrowRight", "ArrowRight"]) {
        await page.keyboard.press(key);
        await page.waitForTimeout(600);
    }
    await shot("locked_progress");
    for (const key of ["ArrowLeft", "ArrowLeft", "ArrowLeft"]) {
        await page.keyboard.press(key);
        await page.waitForTimeout(600);
    }
    await shot("won_ad");
    await press("ad_close");
    await page.waitForTimeout(250);
    await shot("unlock");
    await page.waitForTimeout(1300);
    await shot("won");
    await page.waitForTimeout(700);
    await shot("won_later");

    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
    server.close();
    console.log(out);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
