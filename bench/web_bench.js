// The web build's start, frame rate, rest, sound and audit in Debian's chromium as a phone (390 x 844
// CSS pixels, pixel ratio 3, touch), served by scripts/serve_web.py as it ships (compressed copies and all):
//   - a cold start on two profiles: a fast phone on 4G (60 ms, 9 Mbit/s each way) and a mid-range
//     phone on slow 4G (150 ms, 1.6 Mbit/s down, 750 kbit/s up) with the CPU slowed 4x. Each gives
//     the bytes over the wire up to the first frame and in all, the time to "Tap to play" and to the
//     first frame from the page's opening (the tap made the moment it is offered: a touch of the
//     browser's own at the button's centre, as a finger's, with no waiting for the page to settle),
//     the time from the tap to the first frame, and the longest task between them; each the run
//     with the median first frame of three, since one cold start moves by some 50 ms run to run;
//   - the frames the game draws each second while the pickaxe swings without a pause (a jerk of
//     the phone every tenth animation frame), unthrottled, WebGL on SwiftShader, beside the page's
//     animation frames a second: the redraw gate leaves a frame that shows nothing new undrawn, so
//     only the drawn ones tell how fast the game draws;
//   - the page at rest (after a first swing, which ends the first run's shaking-phone hint): the
//     share of one core over a minute with no input that the page's own process takes, and all of
//     the browser's processes (its GPU process draws with SwiftShader, in software), beside the same
//     browser showing a blank page and the floor of the game's rest (bench/web/rest_floor.html: a
//     small part of a canvas of the same size drawn 10 times a second, an audio context running;
//     and that of its deeper rest, 4 times a second with the audio context suspended), and the
//     frames drawn;
//   - the sound: the audio context's base and output latency, and from each jerk of the phone to
//     the start of the sound it makes, with the swings that started none; then the same for a jerk
//     that ends a deep rest (the game resting long, its audio suspended), where the sound starts
//     once the audio runs again;
//   - Lighthouse's mobile audit (its own simulated slow 4G and slow CPU): the category scores, the
//     main timings and the audits that fail.
// Prints one JSON object; a measurement, never a test: a part that cannot be measured is null, with
// the reason on stderr. Run after a web build:
//   node bench/web_bench.js [WEB_DIR]
const fs = require("node:fs");
const path = require("node:path");

const tests_web = path.resolve(__dirname, "../tests/web");
const { start_serve_web } = require(path.join(tests_web, "serve_web.js"));
const { open_phone, open_game, jerk } = require(path.join(tests_web, "phone_page.js"));
const { serve_folder } = require(path.join(tests_web, "static_server.js"));

const web_dir = path.resolve(process.argv[2] || path.join(__dirname, "../web"));
const profiles = {
    fast: { network: { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 }, cpu: 1 },
    mid_range: { network: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
                 cpu: 4 },
};
const cold_starts = 3;
const rest_seconds = 60;
const deep_rest_jerks = 5;

// Long tasks and the page's own marks, recorded from the page's first script on.
function watch_tasks() {
    window.qs_tasks = [];
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.qs_tasks.push([entry.startTime, entry.duration]);
    }).observe({ type: "longtask", buffered: true });
}

async function cold_start(url, profile) {
    const phone = await open_phone({ width: 390, height: 844 }, 3);
    try {
        const { context, page } = phone;
        const cdp = await context.newCDPSession(page);
        await cdp.send("Network.enable");
        await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
        await cdp.send("Network.emulateNetworkConditions", profile.network);
        await cdp.send("Emulation.setCPUThrottlingRate", { rate: profile.cpu });
        // Bytes by request: what has arrived of it, then its whole length with headers once it ends.
        const received = new Map();
        cdp.on("Network.dataReceived", (event) => {
            received.set(event.requestId, (received.get(event.requestId) || 0) + event.encodedDataLength);
        });
        cdp.on("Network.loadingFinished", (event) => { received.set(event.requestId, event.encodedDataLength); });
        const wire = () => [...received.values()].reduce((sum, bytes) => sum + bytes, 0);
        await page.addInitScript(watch_tasks);
        await page.goto(url, { waitUntil: "commit" });
        // Polled often, and the button's centre had in the same look: the tap's time is measured.
        const offered = await page.waitForFunction(() => {
            if (document.getElementById("tap-title").textContent !== "Tap to play") return null;
            const button = document.getElementById("tap").getBoundingClientRect();
            return [button.left + button.width / 2, button.top + button.height / 2];
        }, null, { timeout: 120000, polling: 10 });
        const [x, y] = await offered.jsonValue();
        await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
        await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        await page.waitForFunction(() => performance.getEntriesByName("qs-first-frame").length > 0,
                                   null, { timeout: 60000, polling: 10 });
        const wire_to_first_frame = wire();
        const timings = await page.evaluate(() => {
            const mark = (name) => performance.getEntriesByName(name)[0].startTime;
            const tap = mark("qs-start-tap"), first = mark("qs-first-frame");
            const during = window.qs_tasks.filter(([start, length]) => start + length >= tap && start <= first);
            return { tap_ready: mark("qs-tap-ready"), first_frame: first, tap_to_first_frame: first - tap,
                     longest_task: Math.max(0, ...during.map(([, length]) => length)),
                     tasks: during.map(([, length]) => Math.round(length)) };
        });
        await page.waitForTimeout(8000);  // whatever the game fetches after its first frame
        return { ...timings, wire_to_first_frame, wire_total: wire() };
    } finally {
        await phone.close();
    }
}

// The cold start whose first frame is the median of `cold_starts`: its figures belong to one run.
async function median_cold_start(url, profile) {
    const runs = [];
    for (let run = 0; run < cold_starts; ++run) runs.push(await cold_start(url, profile));
    runs.sort((a, b) => a.first_frame - b.first_frame);
    return runs[runs.length >> 1];
}

async function frame_rate(url) {
    const phone = await open_phone({ width: 390, height: 844 }, 3);
    try {
        const { page } = phone;
        await open_game(page, url);
        return await page.evaluate(() => new Promise((done) => {
            const gravity = 9.80665, seconds = 4;
            let frames = 0, start = null, drawn_at_start = 0;
            const shake = () => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
                accelerationIncludingGravity: { x: 0, y: frames % 10 === 0 ? 0.5 * gravity : 0, z: gravity }, interval: 16 }));
            const count = (now) => {
                shake();
                if (start === null) {
                    start = now;
                    drawn_at_start = window.quakestone.framesDrawn();
                } else {
                    ++frames;
                }
                if (now - start < seconds * 1000) return requestAnimationFrame(count);
                const elapsed = (now - start) / 1000, canvas = document.getElementById("game");
                done({ page_fps: frames / elapsed, drawn_fps: (window.quakestone.framesDrawn() - drawn_at_start) / elapsed,
                       swings: window.quakestone.state().mines, canvas: [canvas.width, canvas.height] });
            };
            requestAnimationFrame(count);
        }));
    } finally {
        await phone.close();
    }
}

// The processor time (s) taken so far by the browser whose profile is `profile` and every process
// under it, from /proc: { all, pages } (pages: its renderer processes).
function browser_cpu_seconds(profile) {
    const stats = new Map();  // pid -> [parent, ticks, a page's process]
    const named = new Set();  // the processes that name the profile: the browser and some of its own
    for (const name of fs.readdirSync("/proc")) {
        if (!/^\d+$/.test(name)) continue;
        try {
            const stat = fs.readFileSync(`/proc/${name}/stat`, "utf8");
            const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
            const command = fs.readFileSync(`/proc/${name}/cmdline`, "utf8");
            stats.set(Number(name), [Number(fields[1]), Number(fields[11]) + Number(fields[12]), command.includes("--type=renderer")]);
            if (command.includes(`--user-data-dir=${profile}`)) named.add(Number(name));
        } catch (e) { /* a process that ended meanwhile */ }
    }
    // The browser is the one whose parent does not name it (process ids wrap, so not the lowest).
    const browser = [...named].find((pid) => !named.has(stats.get(pid)[0]));
    if (browser === undefined) throw new Error("the browser's process is not found");
    const tree = new Set([browser]);
    for (let grown = true; grown;) {
        grown = false;
        for (const [pid, [parent]] of stats)
            if (!tree.has(pid) && tree.has(parent)) { tree.add(pid); grown = true; }
    }
    const seconds = { all: 0, pages: 0 };
    for (const pid of tree) {
        const [, ticks, page] = stats.get(pid);
        seconds.all += ticks / 100;  // USER_HZ is 100 on Linux
        if (page) seconds.pages += ticks / 100;
    }
    return seconds;
}

// The share of a core (%) the browser takes over `rest_seconds` with the page left alone: { all, pages }.
async function share_at_rest(phone) {
    const before = browser_cpu_seconds(phone.profile), started = process.hrtime.bigint();
    await phone.page.waitForTimeout(rest_seconds * 1000);
    const elapsed = Number(process.hrtime.bigint() - started) / 1e9, after = browser_cpu_seconds(phone.profile);
    return { all: 100 * (after.all - before.all) / elapsed, pages: 100 * (after.pages - before.pages) / elapsed };
}

async function at_rest(url) {
    const blank = await open_phone({ width: 390, height: 844 }, 3);
    let blank_share;
    try {
        await blank.page.goto(url.replace(/index\.html$/, "manifest.webmanifest"));
        await blank.page.waitForTimeout(2000);
        blank_share = await share_at_rest(blank);
    } finally {
        await blank.close();
    }
    const floor_server = await serve_folder(path.join(__dirname, "web"));
    const floor_at = async (query) => {
        const floor = await open_phone({ width: 390, height: 844 }, 3);
        try {
            await floor.page.goto(`http://127.0.0.1:${floor_server.address().port}/rest_floor.html${query}`);
            await floor.page.tap("#floor");
            await floor.page.waitForFunction(() => window.audioReady());
            await floor.page.waitForTimeout(2000);
            return await share_at_rest(floor);
        } finally {
            await floor.close();
        }
    };
    let floor_share, deep_floor_share;
    try {
        floor_share = await floor_at("");
        deep_floor_share = await floor_at("?deep");
    } finally {
        await new Promise((done) => floor_server.close(done));
    }
    const phone = await open_phone({ width: 390, height: 844 }, 3);
    try {
        await open_game(phone.page, url);
        await jerk(phone.page);
        await phone.page.waitForTimeout(3000);
        const drawn_before = await phone.page.evaluate(() => window.quakestone.framesDrawn());
        const share = await share_at_rest(phone);
        const drawn = await phone.page.evaluate(() => window.quakestone.framesDrawn()) - drawn_before;
        return { share, blank_share, floor_share, deep_floor_share, drawn_per_second: drawn / rest_seconds };
    } finally {
        await phone.close();
    }
}

// Every sound's start, as the page's audio context is asked for it: the page's clock then, and how
// far ahead of the context's clock it was scheduled.
function watch_sound_starts() {
    window.qs_sound_starts = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (when, ...rest) {
        const ahead = Math.max(0, (when || 0) - this.context.currentTime);
        window.qs_sound_starts.push([performance.now(), ahead * 1000]);
        return start.call(this, when, ...rest);
    };
}

// From a jerk that wakes the game out of a deep rest to its sound's start, `jerks` times, each
// after the game has rested deeply again: the sound's start is its start as asked for, or the
// moment the audio runs again if that is later. { delays (ms), silent: swings that started none }.
async function sound_after_deep_rest(page, jerks) {
    const delays = [];
    let silent = 0;
    for (let done_jerks = 0; done_jerks < jerks; ++done_jerks) {
        await page.waitForFunction(() => Module.restingDeeply === true && Module.audioContext.state === "suspended",
                                   null, { timeout: 60000 });
        await page.waitForTimeout(1000);
        const heard = await page.evaluate(() => new Promise((done) => {
            const gravity = 9.80665, context = Module.audioContext;
            const motion = (y) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
                accelerationIncludingGravity: { x: 0, y, z: gravity }, interval: 16 }));
            const mines = window.quakestone.state().mines, at = performance.now();
            let running_at = null;
            const seen = () => { if (context.state === "running" && running_at === null) running_at = performance.now(); };
            context.addEventListener("statechange", seen);
            window.qs_sound_starts.length = 0;
            motion(0.5 * gravity);
            setTimeout(() => motion(0), 60);
            setTimeout(() => {
                context.removeEventListener("statechange", seen);
                const first = window.qs_sound_starts.find(([time]) => time >= at);
                done({ swung: window.quakestone.state().mines > mines,
                       delay: first && running_at !== null ? Math.max(first[0], running_at) - at + first[1] : null });
            }, 500);
        }));
        if (heard.swung && heard.delay !== null) delays.push(heard.delay);
        else if (heard.swung) ++silent;
    }
    return { delays, silent };
}

async function sound(url) {
    const phone = await open_phone({ width: 390, height: 844 }, 3);
    try {
        const { page } = phone;
        await page.addInitScript(watch_sound_starts);
        await open_game(page, url);
        const awake = await page.evaluate(() => new Promise((done) => {
            const gravity = 9.80665, jerks = 20, context = Module.audioContext;
            const motion = (y) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
                accelerationIncludingGravity: { x: 0, y, z: gravity }, interval: 16 }));
            const delays = [];
            let silent = 0, done_jerks = 0;
            const jerk = () => {
                const mines = window.quakestone.state().mines, at = performance.now();
                window.qs_sound_starts.length = 0;
                motion(0.5 * gravity);
                setTimeout(() => motion(0), 60);
                setTimeout(() => {
                    const swung = window.quakestone.state().mines > mines;
                    const first = window.qs_sound_starts.find(([time]) => time >= at);
                    if (swung && first) delays.push(first[0] - at + first[1]);
                    else if (swung) ++silent;
                    if (++done_jerks < jerks) return jerk();
                    delays.sort((a, b) => a - b);
                    done({ base_latency_ms: context.baseLatency * 1000, output_latency_ms: (context.outputLatency || 0) * 1000,
                           state: context.state, sample_rate: context.sampleRate,
                           motion_to_sound_ms_median: delays.length ? delays[delays.length >> 1] : null,
                           motion_to_sound_ms_worst: delays.length ? delays[delays.length - 1] : null,
                           swings_with_sound: delays.length, swings_without_sound: silent });
                }, 300);
            };
            jerk();
        }));
        const deep = await sound_after_deep_rest(page, deep_rest_jerks);
        deep.delays.sort((a, b) => a - b);
        return { ...awake, after_deep_rest_motion_to_sound_ms_median: deep.delays.length ? deep.delays[deep.delays.length >> 1] : null,
                 after_deep_rest_motion_to_sound_ms_worst: deep.delays.length ? deep.delays[deep.delays.length - 1] : null,
                 after_deep_rest_swings_with_sound: deep.delays.length, after_deep_rest_swings_without_sound: deep.silent };
    } finally {
        await phone.close();
    }
}

// Lighthouse's mobile audit of the page in Debian's chromium, as it comes (its simulated throttling).
async function lighthouse_audit(url) {
    const { default: lighthouse } = await import(path.join(tests_web, "node_modules/lighthouse/core/index.js"));
    const chrome_launcher = await import(path.join(tests_web, "node_modules/chrome-launcher/dist/index.js"));
    const flags = ["--headless=new", "--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                   "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"];
    if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
    const chrome = await chrome_launcher.launch({ chromePath: "/usr/bin/chromium", chromeFlags: flags, logLevel: "silent" });
    try {
        const { lhr } = await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error" });
        const score = (id) => lhr.categories[id] ? Math.round(lhr.categories[id].score * 100) : null;
        const ms = (id) => lhr.audits[id] ? Math.round(lhr.audits[id].numericValue) : null;
        const failing = Object.values(lhr.audits)
            .filter((audit) => audit.score !== null && audit.score < 0.9 &&
                               ["binary", "numeric", "metricSavings"].includes(audit.scoreDisplayMode))
            .map((audit) => audit.id).sort();
        return { version: lhr.lighthouseVersion, performance: score("performance"), accessibility: score("accessibility"),
                 best_practices: score("best-practices"), seo: score("seo"),
                 fcp_ms: ms("first-contentful-paint"), lcp_ms: ms("largest-contentful-paint"),
                 tbt_ms: ms("total-blocking-time"), failing };
    } finally {
        await chrome.kill();
    }
}

// A part's figures, or null with the reason on stderr.
async function measured(name, part) {
    try {
        return await part();
    } catch (error) {
        console.error(`web_bench: ${name} not measured: ${error && error.stack || error}`);
        return null;
    }
}

(async () => {
    const server = await start_serve_web(web_dir);
    try {
        const url = server.url + "/index.html";
        const round = (value, places) => value === null || value === undefined ? null : Number(value.toFixed(places));
        const result = {};
        for (const [name, profile] of Object.entries(profiles)) {
            const start = await measured(`the ${name} cold start`, () => median_cold_start(url, profile));
            result[name] = start && {
                wire_to_first_frame_mb: round(start.wire_to_first_frame / 1e6, 3),
                wire_total_mb: round(start.wire_total / 1e6, 3),
                tap_to_play_s: round(start.tap_ready / 1000, 2),
                first_frame_s: round(start.first_frame / 1000, 2),
                start_tap_to_first_frame_s: round(start.tap_to_first_frame / 1000, 2),
                start_tap_longest_task_ms: round(start.longest_task, 0),
                start_tap_long_tasks_ms: start.tasks,
            };
        }
        const frames = await measured("the frame rate", () => frame_rate(url));
        result.frames = frames && { drawn_fps_390x844_ratio3: round(frames.drawn_fps, 1),
                                    page_fps_390x844_ratio3: round(frames.page_fps, 1), canvas: frames.canvas };
        const rest = await measured("the page at rest", () => at_rest(url));
        result.rest = rest && { page_core_percent: round(rest.share.pages, 1), core_percent: round(rest.share.all, 1),
                                blank_page_core_percent: round(rest.blank_share.all, 1),
                                floor_page_core_percent: round(rest.floor_share.pages, 1),
                                floor_core_percent: round(rest.floor_share.all, 1),
                                deep_floor_page_core_percent: round(rest.deep_floor_share.pages, 1),
                                deep_floor_core_percent: round(rest.deep_floor_share.all, 1),
                                frames_drawn_per_second: round(rest.drawn_per_second, 2) };
        const heard = await measured("the sound", () => sound(url));
        result.sound = heard && { ...heard, base_latency_ms: round(heard.base_latency_ms, 1),
                                  output_latency_ms: round(heard.output_latency_ms, 1),
                                  motion_to_sound_ms_median: round(heard.motion_to_sound_ms_median, 1),
                                  motion_to_sound_ms_worst: round(heard.motion_to_sound_ms_worst, 1),
                                  after_deep_rest_motion_to_sound_ms_median: round(heard.after_deep_rest_motion_to_sound_ms_median, 1),
                                  after_deep_rest_motion_to_sound_ms_worst: round(heard.after_deep_rest_motion_to_sound_ms_worst, 1) };
        result.lighthouse = await measured("Lighthouse", () => lighthouse_audit(url));
        console.log(JSON.stringify(result));
    } finally {
        await server.stop();
    }
})().catch((error) => {
    console.error("web_bench: " + (error && error.stack || error));
    process.exit(1);
});
