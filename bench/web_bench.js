// The web build's start and frame rate in Debian's chromium as a phone (390 x 844 CSS pixels,
// pixel ratio 3, touch), served by scripts/serve_web.py as it ships (compressed copies and all):
//   - a cold start under emulated 4G (60 ms, 9 Mbit/s each way): the bytes over the wire up to the
//     first frame and in all, the time to "Tap to play" and to the first frame (the tap made the
//     moment it is offered), and the longest task from the tap to the first frame;
//   - the frames the game draws each second while the pickaxe swings without a pause (a jerk of
//     the phone every tenth animation frame), unthrottled, WebGL on SwiftShader, beside the page's
//     animation frames a second: the redraw gate leaves a frame that shows nothing new undrawn, so
//     only the drawn ones tell how fast the game draws.
// Prints one JSON object; a measurement, never a test. Run after a web build:
//   node bench/web_bench.js [WEB_DIR]
const path = require("node:path");

const tests_web = path.resolve(__dirname, "../tests/web");
const { start_serve_web } = require(path.join(tests_web, "serve_web.js"));
const { open_phone, open_game } = require(path.join(tests_web, "phone_page.js"));

const web_dir = path.resolve(process.argv[2] || path.join(__dirname, "../web"));
const four_g = { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };

// Long tasks and the page's own marks, recorded from the page's first script on.
function watch_tasks() {
    window.qs_tasks = [];
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.qs_tasks.push([entry.startTime, entry.duration]);
    }).observe({ type: "longtask", buffered: true });
}

async function cold_start(url) {
    const phone = await open_phone({ width: 390, height: 844 }, 3);
    try {
        const { context, page } = phone;
        const cdp = await context.newCDPSession(page);
        await cdp.send("Network.enable");
        await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
        await cdp.send("Network.emulateNetworkConditions", four_g);
        let wire = 0;
        cdp.on("Network.loadingFinished", (event) => { wire += event.encodedDataLength; });
        await page.addInitScript(watch_tasks);
        await page.goto(url, { waitUntil: "commit" });
        await page.waitForFunction(() => document.getElementById("tap-title").textContent === "Tap to play",
                                   null, { timeout: 120000, polling: 10 });  // polled often: its time is measured
        await page.tap("#tap");
        await page.waitForFunction(() => performance.getEntriesByName("qs-first-frame").length > 0,
                                   null, { timeout: 60000, polling: 10 });
        const wire_to_first_frame = wire;
        const timings = await page.evaluate(() => {
            const mark = (name) => performance.getEntriesByName(name)[0].startTime;
            const tap = mark("qs-start-tap"), first = mark("qs-first-frame");
            const during = window.qs_tasks.filter(([start, length]) => start + length >= tap && start <= first);
            return { tap_ready: mark("qs-tap-ready"), first_frame: first,
                     longest_task: Math.max(0, ...during.map(([, length]) => length)),
                     tasks: during.map(([, length]) => Math.round(length)) };
        });
        await page.waitForTimeout(2000);  // whatever the game fetches after its first frame
        return { ...timings, wire_to_first_frame, wire_total: wire };
    } finally {
        await phone.close();
    }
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

(async () => {
    const server = await start_serve_web(web_dir);
    try {
        const url = server.url + "/index.html";
        const start = await cold_start(url);
        const frames = await frame_rate(url);
        const round = (value, places) => Number(value.toFixed(places));
        console.log(JSON.stringify({
            cold_start_wire_mb: round(start.wire_to_first_frame / 1e6, 3),
            cold_start_wire_total_mb: round(start.wire_total / 1e6, 3),
            tap_to_play_s: round(start.tap_ready / 1000, 2),
            first_frame_s: round(start.first_frame / 1000, 2),
            start_tap_longest_task_ms: round(start.longest_task, 0),
            start_tap_long_tasks_ms: start.tasks,
            drawn_fps_390x844_ratio3: round(frames.drawn_fps, 1),
            page_fps_390x844_ratio3: round(frames.page_fps, 1),
            canvas: frames.canvas,
        }));
    } finally {
        await server.stop();
    }
})().catch((error) => {
    console.error("web_bench: " + (error && error.stack || error));
    process.exit(1);
});
