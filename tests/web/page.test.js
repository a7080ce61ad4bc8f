// Browser tests of the page around the game, on Debian's chromium as a phone (390 x 844, pixel
// ratio 3, touch), the build served by scripts/serve_web.py as it ships: loading, installing,
// offline play, the frames the game draws, a lost WebGL context, full screen, the sound toggle and
// the buzz it silences too, the portrait notice, the safe area around a notch.
const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { start_serve_web } = require("./serve_web");
const phone_page = require("./phone_page");

const web_dir = process.env.QS_WEB_DIR || path.resolve(__dirname, "../../web");
const sound_key = "quakestone-page.sound";

let server, phone, page, problems;
phone_page.fresh_phone_for_each_test(web_dir, { width: 390, height: 844 }, 3,
                                     (now) => ({ server, phone, page, problems } = now));

const url = () => `${server.url}/index.html`;
const state = () => page.evaluate(() => window.quakestone.state());
const wait_for_tap_to_play = () => phone_page.wait_for_tap_to_play(page);
const open_and_tap = () => phone_page.open_game(page, url());
const jerk = () => phone_page.jerk(page);

// How many of the screen's pixels are not black: the game's cave blue and sprites cover most of it.
async function lit_share() {
    const shot = await page.screenshot();
    return page.evaluate(async (data) => {
        const image = new Image();
        image.src = "data:image/png;base64," + data;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const drawing = canvas.getContext("2d");
        drawing.drawImage(image, 0, 0);
        const pixels = drawing.getImageData(0, 0, image.width, image.height).data;
        let lit = 0;
        for (let i = 0; i < pixels.length; i += 4) lit += pixels[i] + pixels[i + 1] + pixels[i + 2] > 30;
        return lit / (pixels.length / 4);
    }, shot.toString("base64"));
}

test("the progress bar moves while the data loads, then the first screen asks for a tap", async () => {
    const cdp = await phone.context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions",
                   { offline: false, latency: 20, downloadThroughput: 4e6 / 8, uploadThroughput: 4e6 / 8 });
    await page.addInitScript(() => {
        window.progress_seen = [];
        document.addEventListener("DOMContentLoaded", () => {
            const bar = document.getElementById("progress");
            new MutationObserver(() => window.progress_seen.push(Number(bar.getAttribute("aria-valuenow"))))
                .observe(bar, { attributes: true, attributeFilter: ["aria-valuenow"] });
        });
    });
    await page.goto(url());
    await wait_for_tap_to_play();
    const seen = await page.evaluate(() => window.progress_seen);
    const between = new Set(seen.filter((percent) => percent > 0 && percent < 100));
    assert.ok(between.size >= 3, `progress seen: ${JSON.stringify(seen)}`);
    assert.deepEqual(seen, [...seen].sort((a, b) => a - b), "the bar never goes back");
    assert.equal(seen[seen.length - 1], 100);
    assert.deepEqual(problems, []);
});

test("the start tap shows the starting state at once and the game runs after it", async () => {
    await page.goto(url());
    await wait_for_tap_to_play();
    await page.evaluate(() => {
        window.titles = [];
        new MutationObserver(() => window.titles.push(document.getElementById("tap-title").textContent))
            .observe(document.getElementById("tap-title"), { childList: true });
    });
    await page.tap("#tap");
    await page.waitForFunction(() => window.quakestone.state() !== null, null, { timeout: 30000 });
    assert.deepEqual(await page.evaluate(() => window.titles), ["Starting…"]);
    assert.equal(await page.$("#tap"), null, "the first screen is gone once the game runs");
    assert.deepEqual(problems, []);
});

test("a tap before the game's preparation is done starts the game once it is, with its sound", async () => {
    // The font atlas's decoding held back until the test lets it go: the preparation waits for it.
    await page.addInitScript(() => {
        const decode = window.createImageBitmap;
        let release;
        const released = new Promise((done) => { release = done; });
        window.release_decoding = release;
        window.createImageBitmap = (...args) => released.then(() => decode(...args));
    });
    await page.goto(url());
    await wait_for_tap_to_play();
    await page.tap("#tap");
    assert.equal(await page.textContent("#tap-title"), "Starting…");
    await page.waitForTimeout(500);
    assert.equal(await state(), null, "the start waits for the preparation");
    await page.evaluate(() => window.release_decoding());
    await page.waitForFunction(() => window.quakestone.state() !== null, null, { timeout: 30000 });
    await page.waitForFunction(() => Module.audioContext.state === "running", null, { timeout: 5000 });
    await page.waitForFunction(() => document.getElementById("tap") === null, null, { timeout: 5000 });
    assert.deepEqual(problems, []);
});

test("the cover shows from the page's own bytes while the game loads and stays until the game's first frame", async () => {
    const requested = [];
    page.on("request", (request) => requested.push(new URL(request.url()).pathname));
    await page.goto(url());
    await wait_for_tap_to_play();
    const cover = await page.evaluate(() => {
        const image = document.getElementById("cover"), box = image.getBoundingClientRect();
        return { shown: image.complete && image.naturalWidth > 0 && box.width > 0 && box.height > 0,
                 own_bytes: image.src.startsWith("data:image/png;base64,") };
    });
    assert.deepEqual(cover, { shown: true, own_bytes: true });
    assert.ok(!requested.some((file) => file.endsWith("/cover.png")), `requested: ${requested.join(" ")}`);
    // Each animation frame from the tap on: the first screen is still there as long as the game has drawn nothing.
    await page.evaluate(() => {
        window.bare_frames = 0;
        const look = () => {
            const drawn = window.quakestone.framesDrawn() > 0;
            if (!drawn && !document.getElementById("tap")) ++window.bare_frames;
            if (!drawn) requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    });
    await page.tap("#tap");
    await page.waitForFunction(() => window.quakestone.framesDrawn() > 0 && !document.getElementById("tap"), null,
                               { timeout: 30000 });
    assert.equal(await page.evaluate(() => window.bare_frames), 0, "frames with neither the cover nor the game");
    assert.deepEqual(problems, []);
});

test("the canvas draws at twice the CSS size at most, scaled up with nearest filtering", async () => {
    await open_and_tap();
    const canvas = await page.evaluate(() => {
        const element = document.getElementById("game");
        return { width: element.width, height: element.height, css: [element.clientWidth, element.clientHeight],
                 rendering: getComputedStyle(element).imageRendering };
    });
    assert.deepEqual(canvas, { width: 780, height: 1688, css: [390, 844], rendering: "pixelated" });
});

// Of the next 60 animation frames, how many the game draws; with `shaking`, a jerk every tenth.
function frames_drawn_of_60(shaking) {
    return page.evaluate((shaking) => new Promise((done) => {
        const gravity = 9.80665, drawn_before = window.quakestone.framesDrawn();
        let frames = 0;
        const step = () => {
            ++frames;
            if (shaking) window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
                accelerationIncludingGravity: { x: 0, y: frames % 10 === 0 ? 0.5 * gravity : 0, z: gravity }, interval: 16 }));
            if (frames < 60) requestAnimationFrame(step);
            else done(window.quakestone.framesDrawn() - drawn_before);
        };
        requestAnimationFrame(step);
    }), shaking);
}

test("the game draws the frames in which the pickaxe swings, and at rest only the drifting scenery's", async () => {
    await open_and_tap();
    const at_rest = await frames_drawn_of_60(false);
    const swinging = await frames_drawn_of_60(true);
    assert.ok(at_rest <= 20, `at rest ${at_rest} of 60 frames drawn`);
    assert.ok(swinging >= 40, `swinging ${swinging} of 60 frames drawn`);
});

test("at rest the page asks for no animation frame and runs no repeating timer", async () => {
    await page.addInitScript(() => {
        window.rest_counts = { animation_frames: 0, interval_runs: 0 };
        const ask = window.requestAnimationFrame, repeat = window.setInterval;
        window.requestAnimationFrame = (callback) => { ++window.rest_counts.animation_frames; return ask(callback); };
        window.setInterval = (callback, ...rest) => repeat(() => { ++window.rest_counts.interval_runs; callback(); }, ...rest);
    });
    await open_and_tap();
    await jerk();  // a swing and its sound, then nothing more
    await page.waitForTimeout(3000);
    const drawn = await page.evaluate(() => {
        window.rest_counts = { animation_frames: 0, interval_runs: 0 };
        return window.quakestone.framesDrawn();
    });
    await page.waitForTimeout(2000);
    const counts = await page.evaluate(() => window.rest_counts);
    assert.deepEqual(counts, { animation_frames: 0, interval_runs: 0 });
    assert.ok(await page.evaluate(() => window.quakestone.framesDrawn()) > drawn, "the scenery still moves");
});

// Waits until the game has rested long enough to rest deeply (a phone set down: a few seconds with
// only the scenery moving).
const rest_deeply = () => page.waitForFunction(() => Module.restingDeeply === true, null, { timeout: 30000 });
const motion = (y) => page.evaluate(([y, z]) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
    accelerationIncludingGravity: { x: 0, y, z }, interval: 16 })), [y, 9.80665]);
// What wakes a deep rest: a finger on the glass, or the phone moved a little more than its noise
// (far less than a swing's shake). The phone first lies still, for a reading to compare with.
const wakes = [
    ["a touch", () => page.tap("#game", { position: { x: 195, y: 500 } })],
    ["the phone moved", () => motion(0.1 * 9.80665)],
];

for (const [name, wake] of wakes) {
    test(`resting long, the scenery comes less often and the audio is suspended; ${name} brings both back and the next swing sounds`, async () => {
        await page.addInitScript(() => {
            window.sound_starts = 0;
            const start = AudioBufferSourceNode.prototype.start;
            AudioBufferSourceNode.prototype.start = function (...args) { ++window.sound_starts; return start.apply(this, args); };
        });
        await open_and_tap();
        await motion(0);
        await jerk();  // a swing and its sound, then nothing more
        await rest_deeply();
        await page.waitForFunction(() => Module.audioContext.state === "suspended", null, { timeout: 5000 });
        const drawn = await page.evaluate(() => window.quakestone.framesDrawn());
        await page.waitForTimeout(3000);
        const scenery = await page.evaluate(() => window.quakestone.framesDrawn()) - drawn;
        // The idle rate would draw about 30 in that time.
        assert.ok(scenery >= 1 && scenery <= 20, `${scenery} frames drawn in 3 s of deep rest`);
        assert.equal(await page.evaluate(() => Module.audioContext.state), "suspended");
        await wake();
        await page.waitForFunction(() => Module.audioContext.state === "running" && !Module.restingDeeply, null,
                                   { timeout: 5000 });
        const [mines, sounds] = await page.evaluate(() => [window.quakestone.state().mines, window.sound_starts]);
        await jerk();
        assert.ok((await state()).mines > mines, "the swing counts");
        assert.ok(await page.evaluate(() => window.sound_starts) > sounds, "the swing sounds");
        assert.deepEqual(problems, []);
    });
}

// The player's toggle and a hidden tab keep the audio suspended through a deep rest and its wake.
const sound_unwanted = [
    ["the sound toggle is off", () => page.click("#sound")],
    ["the tab is hidden", () => page.evaluate(() => {
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
        document.dispatchEvent(new Event("visibilitychange"));
    })],
];

for (const [name, silence] of sound_unwanted) {
    test(`when ${name} the audio stays suspended through a deep rest and its wake`, async () => {
        await open_and_tap();
        await motion(0);
        await jerk();  // the first swing ends the shaking phone's hint, which is no scenery
        await silence();
        await page.waitForFunction(() => Module.audioContext.state === "suspended", null, { timeout: 5000 });
        await page.evaluate(() => {
            window.audio_ran = false;
            Module.audioContext.addEventListener("statechange", () => {
                if (Module.audioContext.state === "running") window.audio_ran = true;
            });
        });
        await rest_deeply();
        await motion(0.1 * 9.80665);
        await page.waitForFunction(() => !Module.restingDeeply, null, { timeout: 5000 });
        await jerk();
        await page.waitForTimeout(200);
        assert.equal(await page.evaluate(() => Module.audioContext.state), "suspended");
        assert.equal(await page.evaluate(() => window.audio_ran), false, "the audio never ran meanwhile");
        assert.deepEqual(problems, []);
    });
}

test("the page is installable: its manifest is valid and its service worker is active", async () => {
    await page.goto(url());
    await wait_for_tap_to_play();
    const worker = await page.evaluate(async () => {
        const active = (await navigator.serviceWorker.ready).active;
        while (active.state === "activating") await new Promise((done) => active.addEventListener("statechange", done, { once: true }));
        return active.state;
    });
    assert.equal(worker, "activated");
    const cdp = await phone.context.newCDPSession(page);
    const manifest = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.display, "standalone");
    assert.equal(parsed.orientation, "portrait");
    assert.deepEqual(parsed.icons.map((icon) => icon.sizes), ["192x192", "512x512", "512x512"]);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    for (const icon of parsed.icons) {
        const answer = await page.request.get(`${server.url}/${icon.src}`);
        assert.equal(answer.headers()["content-type"], "image/png", icon.src);
    }
});

test("a second visit with the network cut plays from the service worker's cache", async () => {
    await page.goto(url());
    await wait_for_tap_to_play();
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        // Installed means every file of the build is in its cache.
    });
    await phone.context.setOffline(true);
    await open_and_tap();
    for (let i = 0; i < 3; ++i) await jerk();
    assert.ok((await state()).mines >= 1, JSON.stringify(await state()));
    assert.ok(await lit_share() > 0.5, "the game is drawn");
    assert.deepEqual(problems, []);
});

test("on a page of the layout's own shape the page's buttons are a finger wide and cover no control of the win", async () => {
    await page.setViewportSize({ width: 360, height: 640 });
    await page.goto(url());
    await page.evaluate(() => localStorage.setItem("quakestone.Won", "i:1"));
    await open_and_tap();
    const controls = await page.evaluate(() => window.quakestone.controls());
    assert.ok(controls.some((control) => control.name === "promo"), JSON.stringify(controls));
    for (const id of ["#sound", "#fullscreen"]) {
        const button = await page.locator(id).boundingBox();
        if (!button) continue;  // no full screen here
        assert.ok(button.width >= 44 && button.height >= 44, `${id} is ${button.width} x ${button.height}`);
        for (const control of controls) {
            const [x, y, w, h] = control.rect;
            const from = await phone_page.to_page(page, x, y), to = await phone_page.to_page(page, x + w, y + h);
            const apart = button.x + button.width <= from.x || to.x <= button.x || button.y + button.height <= from.y ||
                          to.y <= button.y;
            assert.ok(apart, `${id} covers ${control.name}`);
        }
    }
});

test("a browser that cannot draw says so in a player's words and never offers the start tap", async () => {
    // As a browser without WebGL, or with it turned off: every canvas refuses a WebGL context.
    await page.addInitScript(() => {
        const get_context = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
            return /webgl/.test(kind) ? null : get_context.call(this, kind, ...rest);
        };
    });
    await page.goto(url());
    await page.waitForFunction(() => document.getElementById("tap-title").textContent !== "Loading…", null,
                               { timeout: 30000 });
    const title = await page.textContent("#tap-title"), note = await page.textContent("#tap-note");
    assert.equal(title, "This browser cannot show the game");
    assert.match(note, /hardware acceleration/);
    assert.doesNotMatch(title + note, /console/);
    await page.tap("#tap");
    await page.waitForTimeout(300);
    assert.equal(await page.textContent("#tap-title"), title, "a tap starts nothing");
    assert.equal(await state(), null);
});

test("a new build is offered on the page and taken at its reload button", async () => {
    // A folder of its own, so that a new build can be put in it as a deploy would.
    const deployed = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-deploy-"));
    fs.cpSync(web_dir, deployed, { recursive: true });
    const own = await start_serve_web(deployed);
    try {
        await page.goto(`${own.url}/index.html`);
        await wait_for_tap_to_play();
        await page.evaluate(async () => { await navigator.serviceWorker.ready; });
        // Now the worker controls the page; the game plays, so its controls are on screen.
        await phone_page.open_game(page, `${own.url}/index.html`);
        assert.equal(await page.isVisible("#update"), false, "the build playing is no news");
        // The new build's worker differs; its compressed copies are older than it, so the server
        // sends it as it is.
        fs.appendFileSync(path.join(deployed, "sw.js"), "\n// another build\n");
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        await page.waitForSelector("#update:not([hidden])", { timeout: 15000 });
        // Clear of every control the game lists, and of the page's own buttons.
        const banner = await page.locator("#update").boundingBox();
        for (const control of await page.evaluate(() => window.quakestone.controls())) {
            const box = await phone_page.to_page(page, control.rect[0], control.rect[1]);
            const end = await phone_page.to_page(page, control.rect[0] + control.rect[2], control.rect[1] + control.rect[3]);
            const apart = banner.x + banner.width <= box.x || end.x <= banner.x || banner.y + banner.height <= box.y ||
                          end.y <= banner.y;
            assert.ok(apart, `the banner covers ${control.name}`);
        }
        for (const id of ["#sound", "#fullscreen"]) {
            const button = await page.locator(id).boundingBox();
            if (button) assert.ok(button.x + button.width <= banner.x, `the banner covers ${id}`);
        }
        // Put off, it goes and the game plays on under it.
        await page.tap("#update-later");
        assert.equal(await page.isVisible("#update"), false, "put off until the next visit");
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        await page.reload();
        await page.waitForSelector("#update:not([hidden])", { timeout: 15000 });
        const reloaded = page.waitForEvent("load");
        await page.click("#update-reload");
        await reloaded;
        await wait_for_tap_to_play();
        assert.equal(await page.isVisible("#update"), false, "the new build plays");
    } finally {
        await own.stop();
        fs.rmSync(deployed, { recursive: true, force: true });
    }
});

test("a lost WebGL context comes back and the game plays on with its counts", async () => {
    await open_and_tap();
    for (let i = 0; i < 3; ++i) await jerk();
    const before = await state();
    assert.ok(before.mines >= 1);
    await page.evaluate(() => {
        window.lose = document.getElementById("game").getContext("webgl").getExtension("WEBGL_lose_context");
        window.lose.loseContext();
    });
    await jerk();  // the game plays on undrawn
    await page.waitForTimeout(300);
    await page.evaluate(() => window.lose.restoreContext());
    await page.waitForTimeout(1000);
    const after = await state();
    assert.ok(after.mines > before.mines, `${before.mines} swings before, ${after.mines} after`);
    assert.deepEqual(after.prefs, { ...before.prefs, ...after.prefs });
    assert.ok(await lit_share() > 0.5, "the game is drawn again");
    await phone_page.drag(page, [900, 960], [200, 960]);  // the canvas's touch handlers are back too
    await page.waitForFunction(() => window.quakestone.state().active_tool !== "pickaxe", null, { timeout: 5000 })
        .catch(async () => assert.fail(`the swipe turned nothing: ${JSON.stringify(await state())}`));
    assert.deepEqual(problems, []);
});

// The canvas's pixels as the game's WebGL context holds them, kept in the page as window[name].
function keep_canvas_pixels(name) {
    return page.evaluate((name) => {
        const gl = document.getElementById("game").getContext("webgl");
        const pixels = new Uint8Array(gl.drawingBufferWidth * gl.drawingBufferHeight * 4);
        gl.readPixels(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        window[name] = pixels;
    }, name);
}

// What changes before the canvas is compared with the same frame drawn whole: each frame after it
// is drawn over the last one kept, in its changed parts.
const kept_canvas_changes = [
    ["the block cracks, the counts grow, the ring turns, the settings open and close", async () => {
        for (let i = 0; i < 3; ++i) await jerk();
        await phone_page.drag(page, [900, 960], [200, 960]);
        await page.waitForTimeout(800);
        await phone_page.touch(page, "settings_button");
        await page.waitForTimeout(800);
        await phone_page.touch(page, "settings_button");
        await page.waitForTimeout(1500);
    }],
    ["the canvas is resized, which clears it", async () => {
        await jerk();
        await page.waitForTimeout(800);
        await page.setViewportSize({ width: 360, height: 640 });
        await page.waitForTimeout(1500);
    }],
];

for (const [what, change] of kept_canvas_changes) {
    test(`the canvas kept from frame to frame shows what the same frame drawn whole shows after ${what}`, async () => {
        // The pictures that come after the first frame are here: none shows up between the two frames.
        const pack_here = page.waitForResponse((response) => response.url().endsWith("pictures/later.pack"),
                                               { timeout: 60000 });
        await open_and_tap();
        await pack_here;
        await change();
        // The clock stops past the scenery's next frame: that one is drawn, then none would show anything new.
        await page.evaluate(() => {
            const stopped = performance.now() + 200;
            performance.now = () => stopped;
        });
        // Whatever was still on its way out settles: no frame is drawn for half a second.
        let drawn = -1;
        for (let tries = 0; tries < 20; ++tries) {
            const now = await page.evaluate(() => window.quakestone.framesDrawn());
            if (now === drawn) break;
            drawn = now;
            await page.waitForTimeout(500);
        }
        await keep_canvas_pixels("kept");
        // A lost and restored context draws the same frame whole, on a canvas the browser cleared.
        await page.evaluate(() => {
            window.lose = document.getElementById("game").getContext("webgl").getExtension("WEBGL_lose_context");
            window.lose.loseContext();
        });
        await page.waitForTimeout(200);
        await page.evaluate(() => window.lose.restoreContext());
        await page.waitForFunction((drawn) => window.quakestone.framesDrawn() > drawn, drawn, { timeout: 5000 });
        await keep_canvas_pixels("whole");
        const differing = await page.evaluate(() => {
            let count = 0;
            for (let i = 0; i < window.whole.length; i += 4)
                count += window.whole[i] !== window.kept[i] || window.whole[i + 1] !== window.kept[i + 1] ||
                         window.whole[i + 2] !== window.kept[i + 2];
            return count;
        });
        assert.equal(differing, 0, "pixels that differ between the kept canvas and the frame drawn whole");
        assert.deepEqual(problems, []);
    });
}

test("the page's button puts the game in full screen and takes it out again", async () => {
    await open_and_tap();
    await page.click("#fullscreen");
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement, null, { timeout: 5000 });
    // The button shows the state when the page hears of the change, a frame after the element is set.
    const pressed = (value) => page.waitForFunction(
        (value) => document.getElementById("fullscreen").getAttribute("aria-pressed") === value, value, { timeout: 5000 });
    await pressed("true");
    await page.click("#fullscreen");
    await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
    await pressed("false");
    assert.equal((await state()).active_tool, "pickaxe", "the press went to the page, not the game");
});

test("the sound toggle is kept, silences the game and comes back on", async () => {
    await page.goto(url());
    await wait_for_tap_to_play();
    await page.click("#sound");
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), sound_key), "off");
    await page.reload();
    await page.evaluate((key) => localStorage.setItem(key, "personalised"), phone_page.consent_key);
    await wait_for_tap_to_play();
    assert.equal(await page.getAttribute("#sound", "aria-pressed"), "false");
    await page.tap("#tap");
    await page.waitForFunction(() => window.quakestone.state() !== null, null, { timeout: 30000 });
    await page.tap("#game", { position: { x: 195, y: 500 } });
    await page.waitForTimeout(200);
    assert.notEqual(await page.evaluate(() => Module.audioContext.state), "running", "off stays off at a tap");
    await page.click("#sound");
    await page.waitForFunction(() => Module.audioContext.state === "running", null, { timeout: 5000 });
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), sound_key), "on");
});

test("a swing buzzes the phone, and not once the sound toggle is off", async () => {
    await page.addInitScript(() => {
        window.buzzes = [];
        Object.defineProperty(navigator, "vibrate", { configurable: true, value: (ms) => { window.buzzes.push(ms); return true; } });
    });
    await open_and_tap();
    for (let i = 0; i < 3 && (await page.evaluate(() => window.buzzes.length)) === 0; ++i) await jerk();
    const buzzes = await page.evaluate(() => window.buzzes);
    assert.ok(buzzes.length >= 1 && buzzes.every((ms) => ms > 0), JSON.stringify(buzzes));
    await page.click("#sound");
    const mines = (await state()).mines;
    for (let i = 0; i < 3; ++i) await jerk();
    assert.ok((await state()).mines > mines, "the game still swings");
    assert.equal(await page.evaluate(() => window.buzzes.length), buzzes.length);
    assert.deepEqual(problems, []);
});

test("the audio pauses while the tab is hidden and any later tap resumes it", async () => {
    await open_and_tap();
    assert.equal(await page.evaluate(() => Module.audioContext.state), "running");
    const visibility = (hidden) => page.evaluate((hidden) => {
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => hidden ? "hidden" : "visible" });
        document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await visibility(true);
    await page.waitForFunction(() => Module.audioContext.state === "suspended", null, { timeout: 5000 });
    await visibility(false);
    await page.waitForFunction(() => Module.audioContext.state === "running", null, { timeout: 5000 });
    // Suspended by the browser itself, twice: each later tap brings it back.
    for (let time = 0; time < 2; ++time) {
        await page.evaluate(() => Module.audioContext.suspend());
        await page.tap("#game", { position: { x: 195, y: 500 } });
        await page.waitForFunction(() => Module.audioContext.state === "running", null, { timeout: 5000 });
    }
    assert.deepEqual(problems, []);
});

test("held sideways, the phone shows the notice to turn it upright", async () => {
    await open_and_tap();
    assert.equal(await page.isVisible("#turn"), false);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForSelector("#turn", { state: "visible", timeout: 5000 });
    assert.match(await page.textContent("#turn"), /Turn your phone upright to play/);
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForSelector("#turn", { state: "hidden", timeout: 5000 });
});

// A phone's notch, home bar and rounded corners, as the browser reports them to the page: the
// canvas (and with it every control the game draws) and the page's own buttons keep clear of them.
for (const [what, insets] of [
    ["a notch and a home bar", { top: 47, right: 0, bottom: 34, left: 0 }],
    ["rounded corners all round", { top: 20, right: 12, bottom: 30, left: 16 }],
]) {
    test(`with ${what} the game and the page's buttons stay inside the safe area`, async () => {
        const cdp = await page.context().newCDPSession(page);
        await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
        await open_and_tap();
        const boxes = await page.evaluate(() => Object.fromEntries(["game", "page-buttons"].map((id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            return [id, { left: box.left, top: box.top, right: box.right, bottom: box.bottom }];
        })));
        assert.deepEqual(boxes.game, { left: insets.left, top: insets.top, right: 390 - insets.right, bottom: 844 - insets.bottom });
        const buttons = boxes["page-buttons"];
        assert.ok(buttons.left >= insets.left && buttons.top >= insets.top, JSON.stringify(buttons));
        // The backing store follows the canvas's new shape, so the drawing is not stretched.
        const [width, height] = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
        assert.ok(Math.abs(width / height - (390 - insets.left - insets.right) / (844 - insets.top - insets.bottom)) < 0.01,
                  `${width} x ${height}`);
        await cdp.detach();
        assert.deepEqual(problems, []);
    });
}
