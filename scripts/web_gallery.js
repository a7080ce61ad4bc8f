// Screenshots of the web build in headless chromium at a 9:16 phone (360 x 640), a tall phone
// (390 x 844) and landscape (a desktop browser's 1266 x 585), each at a pixel ratio giving 1080 x
// 1920, 1170 x 2532 and 2532 x 1170: the tap screen, mining, the picker, the settings, the pop-ups,
// the credits, a locked tool's progress, the ad over an unlock, the unlock, the win's celebration, the
// bow in front and a browser that cannot draw, into a folder
// (default build/gallery/web, one folder a shape). Needs the web build (scripts/build_web.sh) and the
// browser tests' package:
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

const shapes = {
    "9x16": { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
    tall: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
    landscape: { viewport: { width: 1266, height: 585 }, deviceScaleFactor: 2, hasTouch: false, isMobile: false },
};
const bow_needs = { grass_dirt: 12, grass_sand: 5, creper: 5 };

// A fresh browser profile of that shape, its page opened on the build with the ads' consent
// answered and `counts` in the store; `before` runs in the page before any of its scripts.
async function open(shape, url, counts = {}, before = null) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-gallery-"));
    const args = ["--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim(),
        headless: true, args, ...shapes[shape],
    });
    const page = context.pages()[0] || (await context.newPage());
    if (before) await page.addInitScript(before);
    await page.goto(url);
    await page.evaluate((counts) => {
        localStorage.setItem("quakestone-house-ads.consent", "personalised");
        for (const [key, value] of Object.entries(counts)) localStorage.setItem("quakestone." + key, "i:" + value);
    }, counts);
    if (Object.keys(counts).length) await page.reload();
    const close = async () => {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return { page, close };
}

async function tap_to_start(page) {
    await page.waitForFunction(() => document.getElementById("tap-title").textContent === "Tap to play", null,
                               { timeout: 60000 });
    await page.click("#tap");
    await page.waitForFunction(() => window.quakestone.state() !== null);
}

async function shots_of(shape, url) {
    const folder = path.join(out, shape);
    fs.mkdirSync(folder, { recursive: true });
    const shoot = (page, name) => page.screenshot({ path: path.join(folder, name + ".png") });
    const press = (page, name) => page.evaluate((control) => window.quakestone.press(control), name);
    const jerk = async (page) => {
        for (const y of [0.5 * gravity, 0]) {
            await page.evaluate(([y, z]) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
                accelerationIncludingGravity: { x: 0, y, z }, interval: 16 })), [y, gravity]);
            await page.waitForTimeout(y ? 60 : 240);
        }
    };

    let { page, close } = await open(shape, url);
    await page.waitForFunction(() => document.getElementById("tap-title").textContent === "Tap to play", null,
                               { timeout: 60000 });
    await shoot(page, "tap_to_play");
    await tap_to_start(page);
    await page.waitForTimeout(300);
    await shoot(page, "start");
    await page.waitForTimeout(1500);
    for (let k = 0; k < 3; ++k) await jerk(page);
    await shoot(page, "mining");
    for (const [control, name] of [["modifier_button", "picker"], ["modifier_button", null], ["settings_button", "settings"]]) {
        await press(page, control);
        await page.waitForTimeout(800);
        if (name) await shoot(page, name);
    }
    for (const [open_it, shut_it, name] of [["reset", "reset_cancel", "reset_popup"],
                                            ["reset_modifiers", "reset_modifiers_cancel", "reset_modifiers_popup"],
                                            ["credits", "credits", "credits"]]) {
        await press(page, open_it);
        await page.waitForTimeout(300);
        await shoot(page, name);
        await press(page, shut_it);
    }
    await press(page, "settings_button");
    await page.waitForTimeout(2500);  // past the promotion's hop, which goes with the panel
    await shoot(page, "back_to_mining");
    await close();

    // Again with counts: the hoe short of its redstone, the bow's needs met. Once the house ad has
    // loaded an interstitial, the bow comes to the front: the ad over its unlock, the unlock and the
    // win's celebration, then the bow in front.
    ({ page, close } = await open(shape, url, { wood_britch: 6, stone_redstone: 3, ...bow_needs }));
    await tap_to_start(page);
    await page.waitForTimeout(4500);
    for (const key of ["ArrowRight", "ArrowRight"]) {
        await page.keyboard.press(key);
        await page.waitForTimeout(600);
    }
    await shoot(page, "locked_progress");
    for (const key of ["ArrowLeft", "ArrowLeft", "ArrowLeft"]) {
        await page.keyboard.press(key);
        await page.waitForTimeout(600);
    }
    await shoot(page, "won_ad");
    await press(page, "ad_close");
    await page.waitForTimeout(250);
    await shoot(page, "unlock");
    await page.waitForTimeout(1300);
    await shoot(page, "won");
    await page.waitForTimeout(700);
    await shoot(page, "won_later");
    await press(page, "won_close");
    await page.waitForTimeout(800);
    await shoot(page, "bow_in_front");
    await close();

    // A browser without WebGL, or with it turned off.
    ({ page, close } = await open(shape, url, {}, () => {
        const get_context = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
            return /webgl/.test(kind) ? null : get_context.call(this, kind, ...rest);
        };
    }));
    await page.waitForFunction(() => document.getElementById("tap-title").textContent !== "Loading…", null,
                               { timeout: 60000 });
    await shoot(page, "no_webgl");
    await close();
}

async function main() {
    fs.mkdirSync(out, { recursive: true });
    const server = await serve_folder(path.join(root, "web"));
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    for (const shape of Object.keys(shapes)) await shots_of(shape, url);
    server.close();
    console.log(out);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
