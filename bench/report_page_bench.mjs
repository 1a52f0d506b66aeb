// The turn report of big turns in Debian's chromium: three turns of about 25,000,
// 48,000 and 94,000 table rows (bench/make_report_turn.py, the large sample's
// generator with its counts raised), each written by `vantor report` and opened from
// file://, five fresh visits each. For each: the file's size, DOMContentLoaded and
// load, and from the input event to the next frame drawn: a filter query, a second
// one, clearing the filter, and of the reports section the first view (scrolled to)
// and its "Show all". Medians of the five, each visit's figure after them. Figures, not
// checks: the goals (1.5 s to DOMContentLoaded, 50 ms a filter action) are in
// docs/report.md.
//
//   node bench/report_page_bench.mjs --vantor BUILD/vantor [--chromium PATH] [--runs 5] [--only 94]
// (playwright-core from tests/report: cd tests/report && npm ci)
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const { chromium } = await import(new URL("../tests/report/node_modules/playwright-core/index.mjs", import.meta.url));
const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
if (!args.vantor) throw new Error("give --vantor BUILD/vantor");
const runs = Number(args.runs || 5);
const work = mkdtempSync(join(tmpdir(), "vantor-report-bench-"));

// name: [planets, report sectors, copies of the reports] (see make_report_turn.py)
const turns = { "25k": [10000, 3600, 1], "48k": [16000, 8000, 1], "94k": [18000, 9400, 2] };
const only = args.only ? args.only.split(",").map((n) => n.replace(/k?$/, "k")) : Object.keys(turns);

const browser = await chromium.launch({ executablePath: args.chromium || "/usr/bin/chromium",
                                        args: ["--disable-gpu", "--no-first-run", "--disable-background-networking"] });

// From the input event (or the click) to the next frame drawn, in the page.
function timed(page, action, arg) {
  return page.evaluate(([action, arg]) => new Promise((done) => {
    const t0 = performance.now();
    if (action === "filter") {
      const f = document.getElementById("filter");
      f.value = arg;
      f.dispatchEvent(new Event("input"));
    } else if (action === "scroll") {
      document.getElementById(arg).scrollIntoView();
    } else {
      document.querySelector(arg).click();
    }
    requestAnimationFrame(() => setTimeout(() => done(performance.now() - t0), 0));
  }), [action, arg]);
}
const frames = (page, n) => page.evaluate((n) => new Promise((done) => {
  const next = (k) => (k ? requestAnimationFrame(() => next(k - 1)) : done());
  next(n);
}), n);

async function visit(file) {
  const context = await browser.newContext({ viewport: { width: 1300, height: 1000 } });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto("file://" + file, { waitUntil: "load", timeout: 120000 });
  const nav = await page.evaluate(() => {
    const n = performance.getEntriesByType("navigation")[0];
    return { dcl: n.domContentLoadedEventEnd, load: n.loadEventEnd };
  });
  // The page reads the rows' texts in its idle time, some two seconds of it on the
  // biggest turn: the figures are of a page at rest.
  await page.waitForTimeout(4000);
  const f = { ...nav };
  // The first view of a section off screen, whose rows the browser has not styled yet.
  f.view = await timed(page, "scroll", "reports");
  await page.evaluate(() => window.scrollTo(0, 0));
  await frames(page, 2);
  f.query = await timed(page, "filter", "battle");
  f.query2 = await timed(page, "filter", "12,7");
  f.clear = await timed(page, "filter", "");
  await frames(page, 2);
  await page.evaluate(() => document.getElementById("reports").scrollIntoView());
  await frames(page, 2);
  f.showAll = await timed(page, "click", ".scroll:has(#reports-t) + .more button");
  f.rows = await page.$$eval("#tables tbody tr", (rs) => rs.length);
  const shownAfter = await page.$$eval("#reports-t tbody tr", (rs) => rs.filter((r) => !r.hidden).length);
  if (shownAfter !== (await page.$$eval("#reports-t tbody tr", (rs) => rs.length))) errors.push("Show all left rows hidden");
  await context.close();
  if (errors.length) throw new Error(errors.join("; "));
  return f;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const what = [["dcl", "DOMContentLoaded"], ["load", "load"], ["view", "reports first seen"], ["query", "filter \"battle\""],
              ["query2", "filter \"12,7\""], ["clear", "filter cleared"], ["showAll", "reports' Show all"]];
for (const name of only) {
  const [planets, sectors, copies] = turns[name];
  const dir = join(work, name), out = join(work, name + ".html");
  const made = spawnSync("python3", [new URL("make_report_turn.py", import.meta.url).pathname, dir,
                                     String(planets), String(sectors), String(copies)], { encoding: "utf8" });
  if (made.status !== 0) throw new Error(made.stderr);
  const t0 = process.hrtime.bigint();
  const written = spawnSync(args.vantor, ["report", dir, "-o", out], { encoding: "utf8" });
  const writeMs = Number(process.hrtime.bigint() - t0) / 1e6;
  if (written.status !== 0) throw new Error(written.stderr);
  const visits = [];
  for (let i = 0; i < runs; ++i) visits.push(await visit(out));
  console.log(`${name}: ${visits[0].rows} rows, ${(statSync(out).size / 1e6).toFixed(1)} MB, written in ${writeMs.toFixed(0)} ms`);
  for (const [key, label] of what) {
    const xs = visits.map((v) => v[key]);
    console.log(`  ${label.padEnd(22)} median ${median(xs).toFixed(0).padStart(5)} ms  (${xs.map((x) => x.toFixed(0)).join(", ")})`);
  }
}
await browser.close();
if (!args.keep) rmSync(work, { recursive: true, force: true });
else console.log("kept " + work);
