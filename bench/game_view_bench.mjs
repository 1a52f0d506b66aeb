// The page's Game view, measured in Debian's chromium: N turns of one empire made by
// examples/make_history.py put among the kept turns (IndexedDB, as the page keeps
// them: every file of each turn), then the Game view asked for again and again; the
// time from the view asked for to the charts laid out and painted, and its parts as
// the page counts them (window.vantor.game()). The first view after the turns are
// put there also makes what the page keeps beside them (its first-view figure); the
// median of the views after it is the figure.
//
//   node bench/game_view_bench.mjs --page build-web [--turns 100] [--views 7] [--files all|listing]
//                                  [--chromium PATH]
// (playwright-core from tests/web: cd tests/web && npm ci)
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, resolve } from "node:path";

const { chromium } = await import(new URL("../tests/web/node_modules/playwright-core/index.mjs", import.meta.url));
const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const pageDir = resolve(args.page || "build-web");
const turnCount = Number(args.turns || 100), views = Number(args.views || 7);
// --files listing: each turn kept with its empire.txt and colors.cfg alone, as the
// browser test's 100 turns are; all (the default): every file, as the page keeps a turn.
const listingOnly = args.files === "listing";

const work = mkdtempSync(join(tmpdir(), "vantor-game-view-"));
const history = join(work, "history");
const made = spawnSync("python3", [new URL("../examples/make_history.py", import.meta.url).pathname, history, String(turnCount)]);
if (made.status !== 0) throw new Error("make_history.py: " + made.stderr);
const turns = readdirSync(history).sort().map((name, i) => {
  const dir = join(history, name);
  const files = readdirSync(dir).filter((f) => !listingOnly || ["empire.txt", "colors.cfg"].includes(f)).map((f) => ({ name: f, url: `/history/${name}/${f}` }));
  const listing = readFileSync(join(dir, "empire.txt"), "latin1");
  const turn = Number((listing.match(/Turn\s+(\d+)/) || [0, i + 1])[1]);
  return { key: "bench-" + i, empire: 7, year: Number(name), turn, label: name, files };
});

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm" };
const server = createServer((req, res) => {
  const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
  // The turns' files, under /history/, for the page to keep.
  const file = path.startsWith("/history/") ? join(work, path) : join(pageDir, path === "/" ? "index.html" : path);
  if (path.includes("..") || !existsSync(file)) return res.writeHead(404).end();
  res.writeHead(200, { "Content-Type": types[extname(file)] || "text/plain" }).end(readFileSync(file));
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const browser = await chromium.launch({ executablePath: args.chromium || "/usr/bin/chromium",
                                        args: ["--disable-gpu", "--no-first-run", "--disable-background-networking"] });
const context = await browser.newContext({ viewport: { width: 1300, height: 1000 }, serviceWorkers: "block" });
const page = await context.newPage();
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await page.waitForFunction(() => window.vantor && window.vantor.settled(), null, { timeout: 60000 });
await page.waitForFunction(() => window.vantor.game && document.getElementById("show-game"), null, { timeout: 60000 });
// The demo turn is kept too (another empire); the bench's turns replace nothing of it.
await page.waitForTimeout(1000);
await page.evaluate(async (turns) => {
  for (const t of turns)
    for (const f of t.files) f.bytes = new Uint8Array(await (await fetch(f.url)).arrayBuffer());
  await new Promise((ok, fail) => {
    const open = indexedDB.open("vantor-turns");
    open.onsuccess = () => {
      const tx = open.result.transaction("turns", "readwrite"), store = tx.objectStore("turns");
      for (const t of turns) store.put({ ...t, files: t.files.map((f) => ({ name: f.name, bytes: f.bytes })) });
      tx.oncomplete = () => {
        open.result.close();
        ok();
      };
      tx.onerror = () => fail(tx.error);
    };
    open.onerror = () => fail(open.error);
  });
}, turns);
// The Game view is of the shown turn's empire: one of the bench's turns, opened.
await page.setInputFiles("#open-folder", join(history, readdirSync(history).sort().at(-1)));
await page.waitForFunction(() => window.vantor.settled() && window.vantor.turnKey(), null, { timeout: 60000 });
await page.waitForTimeout(1500);  // kept, and compared with the turn before

async function view() {
  const before = await page.evaluate(() => window.vantor.game().drawnMs);
  if (await page.evaluate(() => !document.getElementById("game").hidden)) await page.click("#show-game");
  await page.click("#show-game");
  // Painted, where the page counts it (paintedMs is set a frame after drawnMs).
  await page.waitForFunction((before) => {
    const g = window.vantor.game();
    return g.drawnMs !== before && (!("paintedMs" in g) || g.paintedMs !== null);
  }, before, { timeout: 60000 });
  await page.waitForTimeout(300);
  return page.evaluate(() => window.vantor.game());
}

const parts = ["keptMs", "writeMs", "programMs", "pageMs", "drawnMs", "paintedMs"];
const said = (g) => parts.filter((p) => g[p] !== undefined && g[p] !== null).map((p) => `${p.replace("Ms", "")} ${g[p].toFixed(0)}`).join(", ");
const first = await view();
console.log(`${first.turns} kept turns, first view: ${said(first)} ms`);
const all = [];
for (let i = 0; i < views; ++i) all.push(await view());
const median = (p) => {
  const v = all.map((g) => g[p]).filter((x) => x !== undefined && x !== null).sort((a, b) => a - b);
  return v.length ? v[Math.floor(v.length / 2)] : undefined;
};
const m = Object.fromEntries(parts.map((p) => [p, median(p)]));
console.log(`${all[0].turns} kept turns, median of ${views} views: ${said(m)} ms ` +
            `(drawn: ${all.map((g) => g.drawnMs.toFixed(0)).join(", ")})`);
await browser.close();
server.close();
rmSync(work, { recursive: true, force: true });
