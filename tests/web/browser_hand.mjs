// What a browser test of the page needs beside the browser: the desktop program's
// headless run of a script, the hand through the browser's own input, and
// the canvas read back and compared with a snapshot, pixel for pixel.
import { spawnSync } from "node:child_process";
import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { readPalettePng } from "./png.mjs";

export function checker() {
  const failures = [];
  const check = (ok, what) => {
    console.log((ok ? "ok    " : "FAIL  ") + what);
    if (!ok) failures.push(what);
  };
  // The last line of a test: its verdict, and its status.
  const finish = () => {
    if (failures.length) {
      console.log(`${failures.length} check(s) failed`);
      process.exit(1);
    }
    console.log("all checks passed");
  };
  return { check, finish };
}

// steps: lists of script lines; a snapshot is taken after each list.
export function headless(vantor, work, dir, steps, name) {
  const lines = [];
  const snapshots = steps.map((step, i) => {
    const file = join(work, `${name}-${i}.png`);
    lines.push(...step, `snapshot ${file}`);
    return file;
  });
  const script = join(work, `${name}.script`);
  writeFileSync(script, lines.join("\n") + "\n");
  const run = spawnSync(vantor, ["--headless", "--script", script, "--snapshot", join(work, `${name}-last.png`), "--dir", dir],
                        { encoding: "latin1" });
  return { status: run.status, snapshots };
}

// Waits until fn(arg), run in the page, is true; the same in playwright and in
// puppeteer, whose waitForFunction take their arguments in other orders.
export async function waitInPage(page, fn, arg, ms = 30000) {
  const until = Date.now() + ms;
  while (!(await page.evaluate(fn, arg))) {
    if (Date.now() > until) throw new Error("timed out waiting for " + fn);
    await new Promise((ok) => setTimeout(ok, 20));
  }
}

// The hand on one page, through the browser's own input (page.mouse, in playwright
// and in puppeteer): move, click, press and release as a script's lines.
export async function handOn(page) {
  const rested = async () => {
    const from = await page.evaluate(() => window.vantor.polls());
    await waitInPage(page, (from) => window.vantor.settled() ||
                                     (window.vantor.inputTaken() && window.vantor.polls() - from >= 1000), from);
    return page.evaluate(() => window.vantor.settled());
  };
  const at = (x, y) => page.evaluate(([x, y]) => {
    const box = document.getElementById("frame").getBoundingClientRect();
    return { x: box.x + ((x + 0.5) * box.width) / 640, y: box.y + ((y + 0.5) * box.height) / 480 };
  }, [x, y]);
  let held = null;
  async function perform(line) {
    const [verb, ...w] = line.trim().split(/\s+/);
    if (verb === "move" || verb === "click") {
      const to = await at(Number(w[0]), Number(w[1]));
      await page.mouse.move(to.x, to.y);
      const still = await rested();
      if (verb !== "click") return still;
      await perform("press " + (w[2] || "left"));
      return perform("release");
    }
    if (verb === "press") {
      held = w[0] || "left";
      await page.mouse.down({ button: held });
      return rested();
    }
    if (verb === "release") {
      await page.mouse.up({ button: held });
      held = null;
      return rested();
    }
    throw new Error("the hand does not know " + line);
  }
  return { perform };
}

export async function canvasRgb(page) {
  const b64 = await page.evaluate(() => {
    const data = document.getElementById("frame").getContext("2d").getImageData(0, 0, 640, 480).data;
    const rgb = new Uint8Array(640 * 480 * 3);
    for (let i = 0, j = 0; i < data.length; i += 4, j += 3) rgb.set([data[i], data[i + 1], data[i + 2]], j);
    let s = "";
    for (let i = 0; i < rgb.length; i += 0x8000) s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return Buffer.from(b64, "base64");
}

// The number of pixels that differ, and the first of them.
export function pixelsDiffer(canvas, snapshot) {
  const png = readPalettePng(snapshot);
  let differ = 0, first = null;
  for (let i = 0; i < 640 * 480; ++i) {
    const j = i * 3;
    if (canvas[j] !== png.rgb[j] || canvas[j + 1] !== png.rgb[j + 1] || canvas[j + 2] !== png.rgb[j + 2]) {
      if (!first) first = { x: i % 640, y: Math.floor(i / 640) };
      ++differ;
    }
  }
  return differ ? `${differ} pixels differ, the first at ${JSON.stringify(first)}` : "";
}

// The files of dir (those pick takes) dropped on the stage, as a player drops them.
export async function dropFiles(page, dir, pick = () => true) {
  const files = readdirSync(dir).filter(pick).map((n) => ({ name: n, b64: readFileSync(join(dir, n)).toString("base64") }));
  await page.evaluate((files) => {
    const transfer = new DataTransfer();
    for (const f of files) transfer.items.add(new File([Uint8Array.from(atob(f.b64), (c) => c.charCodeAt(0))], f.name));
    document.getElementById("stage").dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, files);
}

export async function settled(page) {
  await waitInPage(page, () => !!window.vantor && window.vantor.settled());
}

// Runs the steps in the page and headless, comparing the canvas after each.
export async function sameAsHeadless(page, hand, reference, steps, name, check) {
  for (let i = 0; i < steps.length; ++i) {
    for (const line of steps[i])
      if (!(await hand.perform(line))) check(false, `${name}: the program rests after "${line}"`);
    const differ = pixelsDiffer(await canvasRgb(page), reference.snapshots[i]);
    check(!differ, `${name}: the canvas after "${steps[i].join("; ")}" is the headless run's` + (differ ? ` (${differ})` : ""));
  }
}

// The page's folder served on loopback as a static server serves it; the address,
// and stop() to take the server away, with the connections it holds.
export async function servePage(pageDir) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                  ".webmanifest": "application/manifest+json", ".png": "image/png" };
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    if (path.includes("..")) return res.writeHead(403).end();
    try {
      const name = path === "/" ? "index.html" : path;
      res.writeHead(200, { "Content-Type": types[extname(name)] || "text/plain" }).end(readFileSync(join(pageDir, name)));
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    stop: () => {
      server.closeAllConnections();
      return new Promise((ok) => server.close(ok));
    },
  };
}
