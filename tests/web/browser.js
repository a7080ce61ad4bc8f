// Debian's chromium as a phone for the page's tests and the web benchmark: headless, WebGL on
// SwiftShader, touch, a profile of its own in a temporary folder (removed by `close`).
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { chromium } = require("playwright-core");

function chromium_path() {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// Resolves to { context, page, close }.
async function launch_phone({ width = 390, height = 844, ratio = 3 } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quakestone-chromium-"));
    const args = ["--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: chromium_path(), headless: true, args,
        viewport: { width, height }, deviceScaleFactor: ratio, hasTouch: true, isMobile: true,
    });
    const page = context.pages()[0] || (await context.newPage());
    const close = async () => {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return { context, page, close };
}

module.exports = { launch_phone };
