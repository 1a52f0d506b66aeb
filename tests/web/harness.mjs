// What the browser tests share: the page served on loopback, the headless runs of
// the same scripts, the browser and the hand in it, and the canvas compared with a
// snapshot pixel for pixel.
//
//   node TEST.mjs --vantor BIN --soak-script BIN --page DIR --source DIR --chromium PATH
import { chromium } from "playwright-core";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { canvasRgb as canvasOf } from "./browser_hand.mjs";
import { readPalettePng } from "./png.mjs";

export const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
export const source = args.source, pageDir = args.page, vantor = args.vantor;
export const work = mkdtempSync(join(tmpdir(), "vantor-web-"));

export const failures = [];
export function check(ok, what) {
  console.log((ok ? "ok    " : "FAIL  ") + what);
  if (!ok) failures.push(what);
}

// ---- the page's files, served as a static site on loopback ----

// sendCompressed: as a server that sends the precompressed file.gz beside a file
// (nginx's gzip_static); sent counts the bytes of each path sent.
export const served = { sendCompressed: false, sent: new Map() };
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm" };
export const server = createServer((req, res) => {
  const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
  const file = join(pageDir, path === "/" ? "index.html" : path);
  if (!file.startsWith(pageDir) || path.includes("..")) return res.writeHead(403).end();
  try {
    const headers = { "Content-Type": types[extname(file)] || "application/octet-stream" };
    let body;
    if (served.sendCompressed && /\bgzip\b/.test(req.headers["accept-encoding"] || "") && existsSync(file + ".gz")) {
      body = readFileSync(file + ".gz");
      headers["Content-Encoding"] = "gzip";
    } else {
      body = readFileSync(file);
    }
    headers["Content-Length"] = body.length;
    served.sent.set(path, body.length);
    res.writeHead(200, headers).end(body);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
export const address = `http://127.0.0.1:${server.address().port}/`;

// ---- the headless run of the same script ----

// steps: lists of script lines; a snapshot is taken after each list. The console
// is a terminal (script(1)'s), as a player's is, so its clears are in stdout.
export function headless(dir, steps, name) {
  const lines = [];
  const snapshots = steps.map((step, i) => {
    const file = join(work, `${name}-${i}.png`);
    lines.push(...step, `snapshot ${file}`);
    return file;
  });
  const script = join(work, `${name}.script`), last = join(work, `${name}-last.png`);
  writeFileSync(script, lines.join("\n") + "\n");
  const quote = (w) => "'" + w.replace(/'/g, "'\\''") + "'";
  // The console text alone: standard error's notes (what stopped a run) are not the
  // program's screen.
  const command = [vantor, "--headless", "--script", script, "--snapshot", last, "--dir", dir].map(quote).join(" ") +
                  " 2>/dev/null";
  const run = spawnSync("script", ["-qec", command, "/dev/null"], { encoding: "latin1" });
  return { status: run.status, stdout: run.stdout.replace(/\r\n/g, "\n"), snapshots, last };
}

// The console's text as a text screen shows it: after the last clear, without
// colour sequences or trailing empty lines.
export function screenText(stdout) {
  const parts = stdout.split("\x1b[2J");
  return parts[parts.length - 1].replace(/\x1b\[[0-9;]*[A-Za-z]/g, "").replace(/\n+$/, "");
}

// ---- the browser ----

export const browser = await chromium.launch({
  executablePath: args.chromium,
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
export const context = await browser.newContext({ viewport: { width: 1300, height: 1000 } });
export const page = await context.newPage();
page.on("pageerror", (e) => check(false, "no error on the page: " + e.message));

export async function settled() {
  await page.waitForFunction(() => window.vantor && window.vantor.settled(), null, { timeout: 20000 });
}

// After a step of the hand: true once the program rests; false when it is still at
// work a thousand polls after taking the step, as under a hand that holds a button
// where the program redraws on every pass.
export async function stepTaken() {
  const from = await page.evaluate(() => window.vantor.polls());
  await page.waitForFunction((from) => window.vantor.settled() ||
                                       (window.vantor.inputTaken() && window.vantor.polls() - from >= 1000),
                             from, { timeout: 20000 });
  return page.evaluate(() => window.vantor.settled());
}

export async function at(x, y) {
  const box = await page.locator("#frame").boundingBox();
  return { x: box.x + ((x + 0.5) * box.width) / 640, y: box.y + ((y + 0.5) * box.height) / 480 };
}

// The hand through the browser's own input: a press of both buttons is one
// change of the buttons, as a script's "press both" is.
export const cdp = await context.newCDPSession(page);
const maskOf = { left: 1, right: 2, both: 3 };
let mask = 0, hand = { x: 0, y: 0 };
async function mouse(type, button) {
  await cdp.send("Input.dispatchMouseEvent", { type, x: hand.x, y: hand.y, button, buttons: mask, clickCount: 1 });
}
// Returns whether the program came to rest after the line.
export async function perform(line) {
  const [verb, ...w] = line.trim().split(/\s+/);
  if (verb === "move" || verb === "click") {
    hand = await at(Number(w[0]), Number(w[1]));
    await mouse("mouseMoved", mask & 1 ? "left" : mask & 2 ? "right" : "none");
    const rested = await stepTaken();
    if (verb !== "click") return rested;
    await perform("press " + (w[2] || "left"));
    return perform("release");
  }
  if (verb === "press") {
    mask = maskOf[w[0] || "left"];
    await mouse("mousePressed", mask & 1 ? "left" : "right");
    return stepTaken();
  }
  if (verb === "release") {
    const button = mask & 1 ? "left" : "right";
    mask = 0;
    await mouse("mouseReleased", button);
    return stepTaken();
  }
  if (verb === "hold") return stepTaken();  // a still hand: the program runs on until it rests
  if (verb === "key") {
    const names = { left: "ArrowLeft", right: "ArrowRight", up: "ArrowUp", down: "ArrowDown", space: "Space", enter: "Enter" };
    const parts = w[0].split("+");
    const key = names[parts.pop().toLowerCase()];
    const mods = parts.map((m) => (m.toLowerCase() === "ctrl" ? "Control" : "Shift"));
    await page.keyboard.press([...mods, key].join("+"));
    return stepTaken();
  }
  throw new Error("the browser test does not know " + line);
}

// The canvas's pixels as RGB bytes, read as the Firefox test reads them.
export const canvasRgb = (p = page) => canvasOf(p);

export function samePixels(canvas, png, what) {
  let differ = 0, first = null;
  for (let i = 0; i < 640 * 480; ++i) {
    const j = i * 3;
    if (canvas[j] !== png.rgb[j] || canvas[j + 1] !== png.rgb[j + 1] || canvas[j + 2] !== png.rgb[j + 2]) {
      if (!first) first = { x: i % 640, y: Math.floor(i / 640), canvas: [...canvas.subarray(j, j + 3)], png: [...png.rgb.subarray(j, j + 3)] };
      ++differ;
    }
  }
  check(differ === 0, what + (differ ? ` (${differ} pixels differ; first ${JSON.stringify(first)})` : ""));
}

// Runs the steps in the page and headless, comparing the canvas after each.
export async function sameAsHeadless(dir, steps, name) {
  const reference = headless(dir, steps, name);
  for (let i = 0; i < steps.length; ++i) {
    for (const line of steps[i])
      if (!(await perform(line))) check(false, `${name}: the program rests after "${line}"`);
    samePixels(await canvasRgb(), readPalettePng(reference.snapshots[i]), `${name}: after "${steps[i].join("; ")}"`);
  }
  return reference;
}

export function turnFilesOf(dir, rename = (n) => n) {
  return readdirSync(dir).map((n) => ({ name: rename(n), mimeType: "text/plain", buffer: readFileSync(join(dir, n)) }));
}


// The end of a test: the browser and the server closed, the work folder removed, and
// the status said.
export async function finish() {
  await browser.close();
  server.close();
  rmSync(work, { recursive: true, force: true });
  if (failures.length) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
  }
  console.log("all checks passed");
}
