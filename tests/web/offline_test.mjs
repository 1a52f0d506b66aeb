// The page offline: the folder to serve holds the page's files and nothing else;
// vantor.html, alone in a folder and opened from disk with every request blocked,
// runs the demo turn click for click as a headless run does, opens a turn by the
// file picker and by a drop and keeps it in the browser's storage; the served
// page, once visited, opens again through its service worker with the server gone.
//
//   node offline_test.mjs --vantor BIN --page DIR --source DIR --chromium PATH
import { chromium } from "playwright-core";
import { copyFileSync, lstatSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { checker, dropFiles, handOn, headless, sameAsHeadless, servePage, settled, waitInPage } from "./browser_hand.mjs";

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const { source, page: pageDir, vantor } = args;
const work = mkdtempSync(join(tmpdir(), "vantor-offline-"));
const { check, finish } = checker();
const demo = join(source, "examples/demo");
const steps = [["move 320 240"], ["click 300 300"], ["click 250 12"]];
const reference = headless(vantor, work, demo, steps, "demo");
check(reference.status === 0, "the headless run of the steps ends well");

// ---- the folder to serve: the page's files alone ----
{
  const text = ["index.html", "page.css", "manifest.webmanifest", "vantor.js", "vantor.wasm", "vantor-extras.js",
                "vantor-extras.wasm", "colors.cfg", "sw.js",
                "vantor.html", "demo/empire.txt", "demo/report.txt", "demo/planet.txt", "demo/colors.cfg",
                "page.js",  // the bundle of the page's modules
                ...readdirSync(join(source, "data/color-sets")).map((n) => `color-sets/${n}/colors.cfg`)];
  const expected = new Set(["icon.png", "icon-256.png", ...text.flatMap((n) => [n, n + ".gz", n + ".br"])]);
  const found = [], links = [];
  const walk = (dir, prefix) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name), stat = lstatSync(path);
      if (stat.isSymbolicLink()) links.push(prefix + name);
      else if (stat.isDirectory()) walk(path, prefix + name + "/");
      else found.push(prefix + name);
    }
  };
  walk(pageDir, "");
  check(links.length === 0, `served folder: no symbolic links (${links.join(", ")})`);
  const extra = found.filter((n) => !expected.has(n)), missing = [...expected].filter((n) => !found.includes(n));
  check(extra.length === 0, `served folder: no file outside the page's list (${extra.slice(0, 10).join(", ")})`);
  check(missing.length === 0, `served folder: every file of the page's list (${missing.join(", ")})`);
  const wrong = text.filter((n) => found.includes(n) && found.includes(n + ".gz") && found.includes(n + ".br")).filter((n) => {
    const bytes = readFileSync(join(pageDir, n));
    return !gunzipSync(readFileSync(join(pageDir, n + ".gz"))).equals(bytes) ||
           !brotliDecompressSync(readFileSync(join(pageDir, n + ".br"))).equals(bytes);
  });
  check(wrong.length === 0, `served folder: each .gz and .br holds its file (${wrong.join(", ")})`);
  const size = statSync(join(pageDir, "vantor.html")).size;
  console.log(`size: vantor.html is ${(size / 1024).toFixed(0)} KiB`);
}

const browser = await chromium.launch({
  executablePath: args.chromium,
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});

// ---- vantor.html from disk, with every request blocked ----
try {
  // A folder that holds vantor.html and nothing else.
  const folder = mkdtempSync(join(work, "single-"));
  copyFileSync(join(pageDir, "vantor.html"), join(folder, "vantor.html"));
  const context = await browser.newContext({ viewport: { width: 1300, height: 1000 } });
  await context.setOffline(true);
  const url = pathToFileURL(join(folder, "vantor.html")).href;
  const asked = [];
  await context.route("**/*", (route) => {
    if (route.request().url() === url) return route.continue();
    asked.push(route.request().url());
    return route.abort();
  });
  const page = await context.newPage();
  page.on("pageerror", (e) => check(false, "vantor.html: no error on the page: " + e.message));
  page.on("request", (r) => { if (r.url() !== url && !r.url().startsWith("data:") && !r.url().startsWith("blob:")) asked.push(r.url()); });
  await page.goto(url);
  await settled(page);
  const hand = await handOn(page);
  await sameAsHeadless(page, hand, reference, steps, "vantor.html", check);
  check(asked.length === 0, `vantor.html: asks for nothing beyond itself (${asked.slice(0, 5).join(", ")})`);

  // A turn by the file picker, then by a drop; both kept in the browser's storage.
  const boxed = join(source, "examples/demo-box");
  const picked = headless(vantor, work, boxed, [["move 320 240"], ["click 300 300"]], "picked");
  await page.setInputFiles("#open-files", readdirSync(boxed).map((n) => join(boxed, n)));
  await waitInPage(page, () => !!window.vantor.turnKey() && !window.vantor.turnKey().startsWith("demo"));
  await settled(page);
  await sameAsHeadless(page, hand, picked, [["move 320 240"], ["click 300 300"]], "vantor.html, picked turn", check);
  await dropFiles(page, demo, (n) => /\.(txt|cfg)$/.test(n));
  await settled(page);
  await sameAsHeadless(page, hand, headless(vantor, work, demo, [["move 320 240"]], "dropped"), [["move 320 240"]],
                       "vantor.html, dropped turn", check);
  // Opened again from disk, the demo turn and the one picked (the same empire and
  // turn, other files) are still kept.
  await page.reload();
  await settled(page);
  const kept = await page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open("vantor-turns", 1);
    open.onsuccess = () => {
      const all = open.result.transaction("turns").objectStore("turns").getAll();
      all.onsuccess = () => resolve(all.result.map((t) => t.key));
    };
    open.onerror = () => resolve([]);
  }));
  check(kept.length === 2, `vantor.html: the demo turn and the picked one are kept in the browser's storage (${kept.join(", ")})`);
  await context.close();
} catch (e) {
  check(false, "vantor.html from disk: " + e.stack);
}

// ---- the served page, again with the server gone ----
try {
  const server = await servePage(pageDir);
  const address = server.address;
  const context = await browser.newContext({ viewport: { width: 1300, height: 1000 } });
  const page = await context.newPage();
  page.on("pageerror", (e) => check(false, "served page: no error on the page: " + e.message));
  await page.goto(address);
  await settled(page);
  const worker = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return !!registration.active;
  });
  check(worker, "served page: its service worker is active");
  const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
  check(manifest.start_url && manifest.display === "standalone" && manifest.icons.some((i) => i.sizes === "256x256"),
        "served page: a manifest that makes it an installable app");
  await server.stop();
  await page.reload();
  await settled(page);
  const hand = await handOn(page);
  await sameAsHeadless(page, hand, reference, steps, "served page offline", check);
  await context.close();
} catch (e) {
  check(false, "served page offline: " + e.stack);
}

await browser.close();
rmSync(work, { recursive: true, force: true });
finish();
