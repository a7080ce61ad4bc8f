// A player's moves on the page, for the page's tests and the web benchmark: waiting for the first
// screen's "Tap to play", the start tap, a brisk jerk of the phone and a swipe across the canvas.
const gravity = 9.80665;
const consent_key = "quakestone-house-ads.consent";

async function wait_for_tap_to_play(page, timeout = 60000) {
    await page.waitForFunction(() => document.getElementById("tap-title").textContent === "Tap to play",
                               null, { timeout });
}

// Opens `url` as a player who answered the ads' consent dialog before, taps the first screen and
// waits past the start-up cover, which holds mining off.
async function open_and_tap(page, url) {
    await page.goto(url);
    await page.evaluate((key) => localStorage.setItem(key, "personalised"), consent_key);
    await wait_for_tap_to_play(page);
    await page.tap("#tap");
    await page.waitForFunction(() => window.quakestone.state() !== null, null, { timeout: 30000 });
    await page.waitForTimeout(1500);
}

// The phone lying flat, then one brisk jerk along its long side, in the browser's units and signs.
async function jerk(page) {
    const motion = (y) => page.evaluate(([y, z]) => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
        accelerationIncludingGravity: { x: 0, y, z }, interval: 16 })), [y, gravity]);
    await motion(0.5 * gravity);
    await page.waitForTimeout(60);
    await motion(0);
    await page.waitForTimeout(240);
}

// A trusted touch from one CSS point to another in a few moves.
async function swipe(context, page, from, to) {
    const cdp = await context.newCDPSession(page);
    const point = ([x, y]) => [{ x, y, id: 1 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
    for (let step = 1; step <= 5; ++step) {
        const at = [from[0] + (to[0] - from[0]) * step / 5, from[1] + (to[1] - from[1]) * step / 5];
        await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(at) });
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
}

module.exports = { wait_for_tap_to_play, open_and_tap, jerk, swipe, consent_key };
