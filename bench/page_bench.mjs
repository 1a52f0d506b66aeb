// The page's first visit, measured in Debian's chromium: the bytes sent when the
// server sends each file's .br, its .gz or the file as it is (what the page asks
// for, and that with what its service worker keeps besides), and
// the first frame's time with the CPU as it is and throttled 4x (CDP's
// Emulation.setCPUThrottlingRate), the median of five fresh visits each.
//
//   node bench/page_bench.mjs --page build-web [--chromium PATH]
// (playwright-core from tests/web: cd tests/web && npm ci)
import { existsSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, resolve } from "node:path";

const { chromium } = await import(new URL("../tests/web/node_modules/playwright-core/index.mjs", import.meta.url));
const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const pageDir = resolve(args.page || "build-web");

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".webmanifest": "application/manifest+json", ".png": "image/png" };
let encoding = "identity";
const sent = [];
const server = createServer((req, res) => {
  const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
  const file = join(pageDir, path === "/" ? "index.html" : path);
  if (path.includes("..") || !existsSync(file)) return res.writeHead(404).end();
  // As a static server does: each file known by its time and size, a request for
  // one the browser holds answered 304.
  const stat = statSync(file), tag = `"${stat.mtimeMs.toString(36)}-${stat.size.toString(36)}-${encoding}"`;
  if (req.headers["if-none-match"] === tag) {
    sent.push({ path, bytes: 0 });
    return res.writeHead(304, { ETag: tag }).end();
  }
  const headers = { "Content-Type": types[extname(file)] || "text/plain", ETag: tag, "Cache-Control": "no-cache" };
  const suffix = { br: ".br", gzip: ".gz" }[encoding];
  let body = readFileSync(file);
  if (suffix && existsSync(file + suffix)) {
    body = readFileSync(file + suffix);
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

// worker: whether the page's service worker may start (and keep its copies).
async function visit(rate, worker = true) {
  const context = await browser.newContext({ viewport: { width: 1300, height: 1000 },
                                             serviceWorkers: worker ? "allow" : "block" });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  sent.length = 0;
  await page.goto(address);
  await page.waitForFunction(() => window.vantor && window.vantor.settled(), null, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.vantor.firstFrameMs);
  if (worker) await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  await context.close();
  return { firstFrame, bytes: sent.reduce((s, r) => s + r.bytes, 0), requests: sent.length };
}

const kb = (n) => (n / 1000).toFixed(0) + " KB";
for (const e of ["br", "gzip", "identity"]) {
  encoding = e;
  const alone = await visit(1, false), kept = await visit(1);
  console.log(`first visit, ${e}: ${kb(alone.bytes)} in ${alone.requests} requests for the page; ` +
              `${kb(kept.bytes)} in ${kept.requests} with what its service worker keeps`);
}
encoding = "br";
for (const rate of [1, 4]) {
  const times = [];
  for (let i = 0; i < 5; ++i) times.push((await visit(rate)).firstFrame);
  times.sort((a, b) => a - b);
  console.log(`first frame, CPU throttled ${rate}x: median ${times[2].toFixed(0)} ms (${times.map((t) => t.toFixed(0)).join(", ")})`);
}
await browser.close();
server.close();
