// The page's first visit, measured in Debian's chromium: the bytes sent when the
// server sends each file's .br, its .gz or the file as it is (what the page asks
// for, and that with what its service worker keeps besides), and the first
// frame's time with the CPU as it is and throttled 4x (CDP's
// Emulation.setCPUThrottlingRate), the median of fresh visits each.
//
// The first frame is what the player sees: from the navigation's start to the end
// of the browser's first frame that paints the program's first picture on the
// canvas (the page notes it, and the bench reads it afterwards). The visit is
// driven through CDP alone (Page.navigate, and a small Runtime.evaluate that asks
// whether the page is done), so that none of Playwright's own scripts runs in the
// page while it starts.
//
// The floor beside it: the same index.html without its scripts, and an empty
// page, their first paint measured the same way: what the browser itself takes.
//
//   node bench/page_bench.mjs --page build-web [--vs OTHER_BUILD] [--runs N] [--chromium PATH]
// --vs: another build of the page, visited in turn with this one (a shared machine
// drifts; interleaved, both see the same). (playwright-core from tests/web: cd tests/web && npm ci)
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, resolve } from "node:path";

const { chromium } = await import(new URL("../tests/web/node_modules/playwright-core/index.mjs", import.meta.url));
const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const pageDir = resolve(args.page || "build-web");
const runs = Number(args.runs) || 5;

// The floor: index.html's markup and style alone, and a page with nothing.
const floorDir = mkdtempSync(join(tmpdir(), "page-bench-"));
writeFileSync(join(floorDir, "markup.html"),
              readFileSync(join(pageDir, "index.html"), "utf8")
                .replace(/<script[^>]*>[^<]*<\/script>\n?|<link rel="preload"[^>]*>\n?/g, ""));
writeFileSync(join(floorDir, "blank.html"), "<!doctype html><html><head><meta charset=\"utf-8\"><title>-</title></head><body></body></html>");

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".webmanifest": "application/manifest+json", ".png": "image/png" };
let encoding = "identity";
const sent = [];
// /page/... is the page measured, /vs/... the one beside it, /floor/... the floor.
const roots = { page: pageDir, vs: args.vs && resolve(args.vs), floor: floorDir };
const server = createServer((req, res) => {
  const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
  const [, root, ...rest] = path.split("/");
  const name = rest.join("/") || "index.html";
  // The floor's pages are its own; what they ask for (the style, the icon) is the page's.
  const dir = root === "floor" && !name.endsWith(".html") ? pageDir : roots[root];
  const local = dir && join(dir, name);
  if (path.includes("..") || !local || !existsSync(local)) return res.writeHead(404).end();
  // As a static server does: each file known by its time and size, a request for
  // one the browser holds answered 304.
  const stat = statSync(local), tag = `"${stat.mtimeMs.toString(36)}-${stat.size.toString(36)}-${encoding}"`;
  if (req.headers["if-none-match"] === tag) {
    sent.push({ path, bytes: 0 });
    return res.writeHead(304, { ETag: tag }).end();
  }
  const headers = { "Content-Type": types[extname(local)] || "text/plain", ETag: tag, "Cache-Control": "no-cache" };
  const suffix = { br: ".br", gzip: ".gz" }[encoding];
  let body = readFileSync(local);
  if (suffix && existsSync(local + suffix)) {
    body = readFileSync(local + suffix);
    headers["Content-Encoding"] = encoding;
  }
  headers["Content-Length"] = body.length;
  sent.push({ path, bytes: body.length });
  res.writeHead(200, headers).end(body);
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: args.chromium || "/usr/bin/chromium",
                                        args: ["--disable-gpu", "--no-first-run", "--disable-background-networking"] });

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
// An expression evaluated in the page through CDP, its value; undefined while the
// page cannot answer (it is still being navigated to).
async function valueIn(cdp, expression) {
  try {
    const { result } = await cdp.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    return result.value;
  } catch (e) {
    return undefined;
  }
}
async function waitFor(cdp, expression, timeout = 60000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await valueIn(cdp, expression);
    if (value) return value;
    if (Date.now() > end) throw new Error("page_bench: the page never answered " + expression);
    await sleep(50);
  }
}

// The floor pages' first paint, else (nothing painted) the end of their load.
const firstPaint = `(() => {
  const paint = performance.getEntriesByName("first-paint")[0], load = performance.getEntriesByType("navigation")[0];
  return paint ? paint.startTime : load && load.loadEventEnd > 0 ? load.loadEventEnd : 0;
})()`;

// url: what to open, under the server; worker: whether the page's service worker
// may start (and keep its copies). The page's first frame, or the floor's first paint.
async function visit(url, rate, worker = true) {
  const context = await browser.newContext({ viewport: { width: 1300, height: 1000 },
                                             serviceWorkers: worker ? "allow" : "block" });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  sent.length = 0;
  await cdp.send("Page.navigate", { url: address + url });
  let firstFrame;
  if (url.startsWith("floor/")) {
    await sleep(200);
    firstFrame = await waitFor(cdp, `document.readyState === "complete" && ${firstPaint}`);
  } else {
    await waitFor(cdp, "!!window.vantor && window.vantor.settled() && window.vantor.firstFrameMs !== null");
    firstFrame = await valueIn(cdp, "window.vantor.firstFrameMs");
    if (worker) await valueIn(cdp, "navigator.serviceWorker.ready.then(() => true)");
  }
  await sleep(500);
  await context.close();
  return { firstFrame, bytes: sent.reduce((s, r) => s + r.bytes, 0), requests: sent.length };
}

const kb = (n) => (n / 1000).toFixed(0) + " KB";
for (const e of ["br", "gzip", "identity"]) {
  encoding = e;
  const alone = await visit("page/", 1, false), kept = await visit("page/", 1);
  console.log(`first visit, ${e}: ${kb(alone.bytes)} in ${alone.requests} requests for the page; ` +
              `${kb(kept.bytes)} in ${kept.requests} with what its service worker keeps`);
}
encoding = "br";
const measured = [["page/", "first frame"], ...(roots.vs ? [["vs/", "first frame of --vs"]] : []),
                  ["floor/markup.html", "floor, index.html without its scripts, first paint"],
                  ["floor/blank.html", "floor, an empty page, first paint"]];
for (const rate of [1, 4]) {
  const times = measured.map(() => []);
  for (let i = 0; i < runs; ++i)
    for (const [k, [url]] of measured.entries()) times[k].push((await visit(url, rate)).firstFrame);
  for (const [k, [, what]] of measured.entries()) {
    const t = times[k].sort((a, b) => a - b);
    console.log(`${what}, CPU throttled ${rate}x: median ${t[t.length >> 1].toFixed(0)} ms (${t.map((x) => x.toFixed(0)).join(", ")})`);
  }
}
await browser.close();
server.close();
rmSync(floorDir, { recursive: true });
