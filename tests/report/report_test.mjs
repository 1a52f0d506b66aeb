// The turn report in a real browser, opened from file:// with the network blocked:
// the PNG inside is the one `--render` writes, the HTML passes tidy, every sample's map
// targets and tips tell what the exports say is there, sorting follows the program's
// sorts, filtering finds names and sectors, a report's link leads to its sector, the
// print has the map on a page of its own, axe finds nothing serious, and no text of a
// hostile turn ever becomes markup. A history's report: its charts hold the tables'
// numbers, the toggles and the readout work, the timeline steps by slider and keys and
// shows at each step that turn's --render PNG and its changes as vantor diff words them. Prints the figures for the note (size, time to
// write, first paint, filter and sort time on a 5,000-planet turn, the size and time of
// a history's report); it checks none of
// them, as timings belong to the benchmarks.
//
//   node report_test.mjs --vantor BIN --source DIR --chromium PATH --work DIR
import { chromium } from "playwright-core";
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { exported as exportedBy, fleetSorts, parseCsv, rowsOfSector, run as runWith, stableOrder } from "./turn_facts.mjs";

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const { vantor, source, work } = args;
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const failures = [];
function check(ok, what) {
  console.log((ok ? "ok    " : "FAIL  ") + what);
  if (!ok) failures.push(what);
}

const run = (argv, encoding) => runWith(vantor, argv, encoding);
const exported = (dir, what) => exportedBy(vantor, dir, what);

function writeReport(dir, name) {
  const out = join(work, name + ".html");
  const started = process.hrtime.bigint();
  const r = run(["report", dir, "-o", out]);
  const ms = Number(process.hrtime.bigint() - started) / 1e6;
  check(r.status === 0, `${name}: vantor report exits 0 (${r.stderr.trim() || "no message"})`);
  return { out, ms, html: readFileSync(out, "utf8") };
}

function tidyErrors(file) {
  const t = spawnSync("tidy", ["-errors", "-q", file], { encoding: "utf8" });
  return { status: t.status, text: (t.stderr + t.stdout).trim() };
}

// ---- the browser, with no way out ----

const browser = await chromium.launch({
  executablePath: args.chromium,
  args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
         "--disable-sync", "--host-resolver-rules=MAP * ~NOTFOUND"],
});
const context = await browser.newContext({ viewport: { width: 1300, height: 1000 }, offline: true });
const requests = [];
await context.route("**/*", (route) => {
  const url = route.request().url();
  if (url.startsWith("data:") || (route.request().isNavigationRequest() && url.startsWith("file://"))) return route.continue();
  requests.push(url);
  return route.abort();
});
// What a live planted handler would call.
await context.addInitScript(() => {
  window.planted = [];
  window.f = () => window.planted.push("f");
  window.pwn = (n) => window.planted.push(n);
});

async function open(file, viewport) {
  const page = await context.newPage();
  if (viewport) await page.setViewportSize(viewport);
  const errors = [], requested = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("request", (r) => { if (!r.url().startsWith("data:") && r.url() !== "file://" + file) requested.push(r.url()); });
  await page.goto("file://" + file);
  return { page, errors, requested };
}

function dataUriPng(html) {
  const m = html.match(/src="data:image\/png;base64,([A-Za-z0-9+/=]+)"/);
  return m ? Buffer.from(m[1], "base64") : null;
}

// ---- every sample ----

const figures = {};
for (const sample of ["demo", "demo-box", "large"]) {
  const dir = join(source, "examples", sample);
  const { out, ms, html } = writeReport(dir, sample);
  figures[sample] = { bytes: statSync(out).size, ms };

  const render = join(work, sample + ".png");
  run(["--render", render, "--dir", dir]);
  const inside = dataUriPng(html);
  check(inside && inside.equals(readFileSync(render)), `${sample}: the PNG inside is byte for byte the --render PNG`);
  const t = tidyErrors(out);
  check(t.status < 2 && t.text === "", `${sample}: tidy -errors finds no error` + (t.text ? ": " + t.text.slice(0, 300) : ""));
  const stdout = run(["report", dir, "-o", "-"], "utf8");
  check(stdout.status === 0 && stdout.stdout === html, `${sample}: -o - writes the same report to standard output`);

  const { page, errors, requested } = await open(out);
  const planets = exported(dir, "planets"), fleets = exported(dir, "fleets");
  const starbases = exported(dir, "starbases"), reports = exported(dir, "reports");

  // The title names the empire and the year the files state.
  const empire = readFileSync(join(dir, "empire.txt"), "latin1");
  const year = empire.match(/Year (\d+)/)[1], number = empire.match(/\(#(\d+)\)/)[1];
  const title = await page.title();
  const name = empire.match(new RegExp("^ *" + number + "  (\\S+(?: \\S+)*)", "m"))[1], turn = empire.match(/Turn (\d+)/)[1];
  check(title.startsWith(`${name} (empire ${number}), Turn ${turn}, Year ${year}`) && await page.textContent("h1") === title.split(" \u2014 ")[0],
        `${sample}: the title and the first heading name ${name} (empire ${number}), turn ${turn} and year ${year} (${title})`);

  // A planet's sector: its target's name and its tip say what the planet row says.
  const last = new Map();
  for (const p of planets) last.set(p.x + "," + p.y, p);
  const owned = planets.find((p) => p.owner === "#" && p.production !== "" && planets.filter((q) => q.x === p.x && q.y === p.y).length === 1);
  const id = `#m${owned.x}_${owned.y}`;
  const label = await page.getAttribute(id, "aria-label");
  const fleetsThere = fleets.filter((f) => f.xloc === owned.x && f.yloc === owned.y).length;
  const want = `Sector ${owned.x},${owned.y}: ${owned.name}, empire ${owned.empire}`;
  check(label.startsWith(want) && label.includes(`production ${owned.production}`) &&
        (fleetsThere === 0 || label.includes(`${fleetsThere} fleet`)),
        `${sample}: the target of ${owned.x},${owned.y} is named "${label}"`);
  await page.hover(id);
  let tipText = await page.textContent("#tip");
  check(await page.isVisible("#tip") && tipText.includes(owned.name) && tipText.includes("empire " + owned.empire) &&
        tipText.includes("Sector " + owned.x + "," + owned.y), `${sample}: hovering ${owned.x},${owned.y} shows its planet in the tip`);
  await page.mouse.move(0, 0);
  await page.focus(id);
  check(await page.isVisible("#tip") && (await page.textContent("#tip")).includes(owned.name), `${sample}: focusing the sector shows the same tip`);
  await page.keyboard.press("Escape");
  check(!(await page.isVisible("#tip")), `${sample}: Escape closes the tip`);
  // The arrow keys: the focus goes to a sector further right, and its tip opens.
  const before = await page.evaluate(() => document.activeElement.getBoundingClientRect().left);
  await page.keyboard.press("ArrowRight");
  const after = await page.evaluate(() => ({ left: document.activeElement.getBoundingClientRect().left,
                                             sector: document.activeElement.classList.contains("sector") }));
  check(after.sector && after.left > before && await page.isVisible("#tip"), `${sample}: ArrowRight moves to a sector to the right`);

  // Every sector that holds anything on the map has its target (all lie on the frame here).
  const cells = new Set([...planets.map((p) => p.x + "," + p.y), ...fleets.map((f) => f.xloc + "," + f.yloc),
                         ...starbases.map((s) => s.x + "," + s.y), ...reports.filter((r) => r.x !== "").map((r) => r.x + "," + r.y)]);
  const targetCells = await page.$$eval(".sector", (ts) => ts.map((t) => t.dataset.s));
  check(targetCells.length === cells.size && targetCells.every((c) => cells.has(c)), `${sample}: one target for each of the ${cells.size} sectors that hold anything`);

  // Sorting: "Dest" as the program sorts by destination (xend, time, yend), stable.
  // The fleets by their numbers, which are the listing's.
  const order = async () => page.$$eval("#fleets-t tbody tr", (rs) => rs.map((r) => r.cells[0].textContent));
  const stable = (key) => stableOrder(fleets, key).map((i) => fleets[i].number);
  const n = (v) => Number(v);
  await page.click("#fleets-t thead th:nth-child(7) button");
  check(JSON.stringify(await order()) === JSON.stringify(stable(fleetSorts.dest)),
        `${sample}: "Dest" sorts the fleets by destination x, travel time, destination y`);
  await page.reload();
  await page.click("#fleets-t thead th:nth-child(6) button");
  check(JSON.stringify(await order()) === JSON.stringify(stable(fleetSorts.orders)),
        `${sample}: "Orders" sorts the fleets by mission, then travel time`);
  // "Range" from the first fleet's sector, as the fleet list computes it, stable.
  const [ox, oy] = [n(fleets[0].xloc), n(fleets[0].yloc)];
  const range = fleetSorts.range(ox, oy);
  await page.reload();
  await page.fill("#range-from", `${ox},${oy}`);
  await page.click(".range button");
  check(JSON.stringify(await order()) === JSON.stringify(stable(range)), `${sample}: "Range" from ${ox},${oy} sorts the fleets by distance`);
  await page.click("#fleets-t thead th:nth-child(1) button");
  await page.click("#fleets-t thead th:nth-child(1) button");
  const numbers = await page.$$eval("#fleets-t tbody tr td:first-child", (cs) => cs.map((c) => Number(c.textContent)));
  check(numbers.every((v, i) => i === 0 || numbers[i - 1] >= v) && await page.getAttribute("#fleets-t thead th:nth-child(1)", "aria-sort") === "descending",
        `${sample}: "#" clicked twice sorts the fleet numbers descending`);

  // Filtering: a sector finds every row of that sector, a name its planet.
  await page.reload();
  const s = owned.x + "," + owned.y;
  const expected = rowsOfSector({ planets, fleets, starbases, reports }, s);
  await page.fill("#filter", ` ${s} `);
  const visible = await page.$$eval("main tbody tr", (rs) => rs.filter((r) => r.checkVisibility()).length);
  check(visible === expected, `${sample}: the filter "${s}" shows the ${expected} rows of that sector (${visible})`);
  await page.fill("#filter", owned.name.toLowerCase());
  // Its planet, and any row that names it otherwise (an owner named after it).
  const hits = await page.$$eval("#planets-t tbody tr", (rs) => rs.filter((r) => r.checkVisibility()).map((r) => [r.cells[1].textContent, r.textContent]));
  const q = owned.name.toLowerCase();
  check(hits.some(([name]) => name === owned.name) && hits.every(([, row]) => row.toLowerCase().includes(q)), `${sample}: the filter "${owned.name}" finds its planet`);
  // A word found only in reports' headings, never in their text, finds those reports.
  const wordsOf = (r) => r.heading.split(" ").filter((w) => /^[a-z]{4,}$/i.test(w)).map((w) => w.toLowerCase());
  const inText = (w) => reports.some((r) => r.text.toLowerCase().includes(w));
  const word = reports.flatMap(wordsOf).find((w) => !inText(w));
  if (word) {
    await page.fill("#filter", word);
    const shownReports = await page.$$eval("#reports-t tbody tr", (rs) => rs.filter((r) => r.checkVisibility()).length);
    const expectedReports = reports.filter((r) => r.heading.toLowerCase().includes(word)).length;
    check(shownReports >= 1 && shownReports === Math.min(expectedReports, 50),
          `${sample}: the filter "${word}" finds the ${expectedReports} reports whose heading holds it (${shownReports})`);
  }
  await page.fill("#filter", "");
  const rowsShown = await page.$$eval("main table", (ts) => ts.map((t) => Array.from(t.querySelectorAll("tbody tr"))).map((rs) => [rs.length, rs.filter((r) => r.checkVisibility()).length]));
  check(rowsShown.every(([all, seen]) => seen === Math.min(all, 50)), `${sample}: an empty filter shows every row, up to 50 a table (${JSON.stringify(rowsShown)})`);

  // A report's link leads to its sector on the map, outlined.
  const link = await page.$("#reports-t tbody tr td:nth-child(2) a");
  if (link) {
    const href = await link.getAttribute("href");
    await link.click();
    const at = await page.evaluate(() => ({ hash: location.hash, outline: !document.getElementById("outline").hidden,
                                            target: document.querySelector(":target")?.id }));
    check(at.hash === href && at.target === href.slice(1) && at.outline, `${sample}: a report's link goes to its sector ${href}, outlined`);
  }

  // Axe: nothing serious or critical.
  await page.reload();
  await page.mouse.move(0, 0);
  await page.evaluate(axeSource);
  const axe = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ["violations"] })).violations
    .map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(" ")).slice(0, 3) })));
  const bad = axe.filter((v) => v.impact === "serious" || v.impact === "critical");
  check(bad.length === 0, `${sample}: axe finds no serious or critical violation` + (axe.length ? " (" + JSON.stringify(axe) + ")" : ""));

  // The print: the map alone on the first page, then the tables.
  const pdf = join(work, sample + ".pdf");
  await page.emulateMedia({ media: "print" });
  await page.pdf({ path: pdf, format: "A4", printBackground: true });
  const pages = spawnSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" }).stdout.split("\f");
  check(pages[0].includes("Map") && !pages[0].includes("Fleets (") && pages[1].includes("Fleets"),
        `${sample}: the print has the map on its own first page, the tables after it (${pages.length - 1} pages)`);
  check(pages.join("").includes(owned.name), `${sample}: the print holds the planet rows the tips show`);
  // The rows the screen hides print too: the last planet row, in the page's last group.
  const lastPlanet = await page.$eval("#planets-t tbody:last-of-type tr:last-child td:nth-child(2)", (c) => c.textContent);
  check(pages.join("").includes(lastPlanet), `${sample}: the print holds the last planet row too (${lastPlanet})`);
  // Each page a table runs onto starts with its heading row, as text (the sort buttons do not print).
  const profileAt = pages.findIndex((t) => /^\s*Profile\s*$/m.test(t));
  const bare = pages.slice(1, profileAt < 0 ? pages.length - 1 : profileAt).map((t, i) => [i + 2, t.trim().split("\n")[0].trim()])
    .filter(([, first]) => !/^(#|Sector)\s+\S/.test(first) && !/^(Changes|Fleets|Planets|Starbases|Other empires|Reports) \(\d+\)/.test(first));
  check(bare.length === 0, `${sample}: every printed page of a table starts with its heading row` + (bare.length ? " (not: " + JSON.stringify(bare.slice(0, 3)) + ")" : ""));
  spawnSync("pdftoppm", ["-r", "60", "-png", "-f", "1", "-l", "3", pdf, join(work, sample + "-print")]);
  await page.emulateMedia({ media: "screen" });

  // First paint, in a fresh page.
  const fresh = await open(out);
  const paint = await fresh.page.evaluate(() => new Promise((ok) => {
    new PerformanceObserver((list) => {
      const e = list.getEntries().find((p) => p.name === "first-contentful-paint");
      if (e) ok(e.startTime);
    }).observe({ type: "paint", buffered: true });
    setTimeout(() => ok(NaN), 5000);
  }));
  figures[sample].firstPaint = paint;
  check(paint > 0, `${sample}: the page paints (first paint at ${paint.toFixed(0)} ms; the target is 1 s)`);
  await fresh.page.screenshot({ path: join(work, sample + "-desktop.png") });
  await fresh.page.close();
  const phone = await open(out, { width: 390, height: 844 });
  await phone.page.screenshot({ path: join(work, sample + "-phone.png") });
  await phone.page.close();

  check(errors.length === 0, `${sample}: no error on the page` + (errors.length ? ": " + errors.join("; ") : ""));
  check(requested.length === 0, `${sample}: no request leaves the file` + (requested.length ? ": " + requested.join(" ") : ""));
  await page.close();
}

// ---- the print box: the sections chosen, and they alone, are printed ----
{
  const { page } = await open(join(work, "large.html"));
  await page.click(".print-choice summary");
  for (const id of ["map", "planets", "reports", "profile"]) await page.uncheck("#print-" + id);
  await page.emulateMedia({ media: "print" });
  const pdf = join(work, "large-chosen.pdf");
  await page.pdf({ path: pdf, format: "A4" });
  const text = spawnSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" }).stdout;
  const heading = (h) => new RegExp("^\\s*" + h + " \\(\\d+\\)", "m").test(text);
  const printed = { map: /^\s*Map\s*$/m.test(text), fleets: heading("Fleets"), planets: heading("Planets"),
                    starbases: heading("Starbases"), empires: heading("Other empires"), reports: heading("Reports"),
                    profile: /^\s*Profile\s*$/m.test(text), own: text.includes("empire 7, Kestrel Throne (yours)"),
                    others: text.includes("empire 5, Eskari Clans") };
  check(JSON.stringify(printed) === JSON.stringify({ map: false, fleets: true, planets: true, starbases: true, empires: true,
                                                     reports: false, profile: false, own: true, others: false }),
        `print box: the map, all planets, reports and profile unchecked print fleets, the player's planets, starbases and empires (${JSON.stringify(printed)})`);
  await page.close();
}

// ---- a phone and other widths: nothing runs sideways off the page, tips stay in the
// window, the change text is on screen, the map zooms to targets a finger can hit ----
{
  const out = join(work, "changes-narrow.html");
  run(["report", join(source, "examples", "large-next"), "--previous", join(source, "examples", "large"), "-o", out]);
  for (const width of [320, 390, 768, 1366, 1920]) {
    const { page } = await open(out, { width, height: width < 500 ? 844 : 768 });
    const wide = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    const change = await page.evaluate(() => {
      const r = document.querySelector("#changes-t tbody td.line").getBoundingClientRect();
      return { left: r.left, right: r.right };
    });
    check(wide <= 0 && change.left >= 0 && change.right <= width, `${width} px: no sideways scrolling, the change text on screen (${JSON.stringify(change)})`);
    const outside = [];
    for (const s of ["24,21", "1,1", "45,45", "45,1", "1,45", "22,22"]) {
      const id = "#m" + s.replace(",", "_");
      if (!(await page.$(id))) continue;
      await page.hover(id);
      const r = await page.evaluate(() => { const t = document.getElementById("tip").getBoundingClientRect(); return [t.left, t.top, t.right, t.bottom]; });
      const vh = page.viewportSize().height;
      if (r[0] < 0 || r[1] < 0 || r[2] > width || r[3] > vh) outside.push(s + " " + JSON.stringify(r));
    }
    check(outside.length === 0, `${width} px: every tip lies inside the window` + (outside.length ? " (" + outside.join("; ") + ")" : ""));
    if (width === 390) {
      while (await page.isEnabled(".zoom button:nth-of-type(2)")) await page.click(".zoom button:nth-of-type(2)");
      // Targets cut at the frame's edge are smaller by the map's own geometry; every whole one counts.
      const sizes = await page.$$eval(".sector", (ts) => ts.filter((t) => !t.style.width && !t.style.height).map((t) => {
        const r = t.getBoundingClientRect();
        return Math.min(r.width, r.height);
      }));
      check(Math.min(...sizes) >= 24, `390 px: at the last zoom (${await page.textContent(".zoom output")}) every sector target is at least 24 x 24 px (${Math.min(...sizes).toFixed(1)})`);
      await page.mouse.move(0, 0);
      await page.screenshot({ path: join(work, "changes-phone-zoomed.png") });
    }
    await page.emulateMedia({ media: "print" });
    const points = await page.evaluate(() => parseFloat(getComputedStyle(document.querySelector("#changes-t td.line")).fontSize) * 0.75);
    if (width === 1366) check(points >= 9, `the change text prints at ${points} pt`);
    await page.close();
  }
}

// ---- the changes since the turn before: a section, and outlines over the map ----
{
  const dir = join(source, "examples", "large-next"), old = join(source, "examples", "large");
  const out = join(work, "changes.html");
  const r = run(["report", dir, "--previous", old, "-o", out]);
  check(r.status === 0, "changes: vantor report --previous exits 0");
  const changes = parseCsv(run(["diff", old, dir, "--format", "csv"]).stdout);
  const { page, errors, requested } = await open(out);
  const rows = await page.$$eval("#changes-t tbody tr", (rs) => rs.map((r) => r.dataset.s || ""));
  check(rows.length === changes.length && rows.every((s, i) => s === (changes[i].x === "" ? "" : changes[i].x + "," + changes[i].y)),
        `changes: the ${changes.length} changes of vantor diff, in its order, with their sectors`);
  const cells = new Set(changes.filter((c) => c.x !== "").map((c) => c.x + "," + c.y));
  const marked = await page.$$eval(".sector.changed", (ts) => ts.map((t) => t.dataset.s));
  check(marked.length === cells.size && marked.every((c) => cells.has(c)), `changes: the ${cells.size} sectors with a change are outlined`);
  // White dashes over black: one of the two stands out from whatever colour is under them.
  const look = await page.$eval(".sector.changed", (t) => {
    const s = getComputedStyle(t);
    return { style: s.outlineStyle, color: s.outlineColor, shadow: s.boxShadow };
  });
  check(look.style === "dashed" && look.color === "rgb(255, 255, 255)" && /^rgb\(0, 0, 0\) .*, rgb\(0, 0, 0\) .*inset$/.test(look.shadow),
        `changes: the outlines are white dashes on black (${look.style} ${look.color}; ${look.shadow})`);
  await page.locator("#chart").screenshot({ path: join(work, "changes-map.png") });
  const won = changes.find((c) => c.kind === "planet_won");
  await page.hover(`#m${won.x}_${won.y}`);
  check((await page.textContent("#tip")).includes("Planets won"), `changes: the tip of ${won.x},${won.y} tells its change`);
  await page.emulateMedia({ media: "print" });
  await page.pdf({ path: join(work, "changes.pdf"), format: "A4" });
  spawnSync("pdftoppm", ["-r", "60", "-png", "-f", "1", "-l", "2", join(work, "changes.pdf"), join(work, "changes-print")]);
  check(errors.length === 0 && requested.length === 0, "changes: no error, no request");
  await page.close();
}

// ---- the report of a history: the newest turn, the standings and the timeline ----
{
  const history = join(source, "examples", "history");
  const folders = readdirSync(history).sort();
  const out = join(work, "game.html");
  const started = process.hrtime.bigint();
  const r = run(["report", history, "-o", out]);
  figures.game = { bytes: statSync(out).size, ms: Number(process.hrtime.bigint() - started) / 1e6 };
  check(r.status === 0, `game: vantor report HISTORY exits 0 (${r.stderr.trim() || "no message"})`);
  const { page, errors, requested } = await open(out);
  const newest = folders[folders.length - 1];
  check((await page.textContent("h1")).includes("Year " + newest) && await page.$("#changes-t") !== null,
        `game: the newest turn, ${newest}, with the changes since the turn before`);

  // The charts: one line an empire, labelled with its name, its points the table's numbers.
  const charts = await page.$$eval("#standings figure", (fs) => fs.filter((f) => f.querySelector("g[data-empire]")).map((f) => {
    const svg = f.querySelector("svg"), table = f.querySelector("table");
    const heads = Array.from(table.tHead.rows[0].cells).slice(1).map((c) => c.textContent);
    const rows = Array.from(table.tBodies[0].rows).map((r) => Array.from(r.cells).map((c) => c.textContent));
    const lines = Array.from(svg.querySelectorAll("g.series")).map((g) => ({
      name: g.querySelector("title").textContent, label: g.querySelector("text")?.textContent, points: g.dataset.points,
      drawn: g.querySelector("polyline:not(.edge)").getAttribute("points").trim().split(/\s+/),
      marks: g.querySelectorAll("path.marks").length === 1 && !g.querySelector("circle, rect") ?
        Array.from(g.querySelector("path.marks").getAttribute("d").matchAll(/M([0-9.]+) ([0-9.]+)/g), (m) => [Number(m[1]), Number(m[2])]) : [] }));
    return { id: svg.id, heads, rows, lines };
  }));
  const fair = charts.every((c) => c.lines.length === c.heads.length && c.lines.every((l) => {
    const col = c.heads.indexOf(l.name);
    const fromTable = c.rows.filter((r) => r[col + 1] !== "").map((r) => r[0] + ":" + r[col + 1]).join(" ");
    return col >= 0 && l.label === l.name && l.points === fromTable && l.drawn.length === fromTable.split(" ").length;
  }));
  check(charts.length === 3 && fair, `game: ${charts.map((c) => c.id + " " + c.lines.length).join(", ")}: a line an empire, labelled, its points the table's`);
  // Its marks: one path a line, a subpath a point, all of one shape about its vertices
  // (a circle's and a square's start 3 left of it, a triangle's and a diamond's 4 above).
  const starts = [[-3, 0], [-3, -3], [0, -4]];
  const near = (a, b) => Math.abs(a - b) < 0.051;
  const marked = charts.every((c) => c.lines.every((l) => {
    const vertices = l.drawn.map((v) => v.split(",").map(Number));
    const [dx, dy] = l.marks.length ? [l.marks[0][0] - vertices[0][0], l.marks[0][1] - vertices[0][1]] : [NaN, NaN];
    return l.marks.length === vertices.length && starts.some(([x, y]) => near(dx, x) && near(dy, y)) &&
           l.marks.every(([x, y], k) => near(x - vertices[k][0], dx) && near(y - vertices[k][1], dy));
  }));
  const shapes = new Set(charts.flatMap((c) => c.lines.map((l) => l.marks.length && l.marks[0].map((v, k) => Math.round(v - l.drawn[0].split(",")[k])).join())));
  check(marked && shapes.size === 3, `game: every line's marks are one path, a point of its shape at each vertex (${shapes.size} starts of shapes)`);

  // The toggles: by status, then one empire.
  const off = () => page.$$eval("#chart-planets g.series.off", (gs) => gs.map((g) => g.dataset.empire).sort().join());
  const atWar = await page.$$eval("#chart-planets g.series[data-status=E]", (gs) => gs.map((g) => g.dataset.empire).sort().join());
  await page.click(".empires-shown input[data-status=E]");
  check(atWar !== "" && await off() === atWar, `game: "at war" hides the lines of empires ${atWar}`);
  await page.click(".empires-shown input[data-status=E]");
  const one = await page.$eval("#chart-planets g.series:not(.own)", (g) => g.dataset.empire);
  await page.click(`.empires-shown input[data-empire="${one}"]`);
  const hiddenEverywhere = await page.$$eval(`g.series[data-empire="${one}"]`, (gs) => gs.every((g) => getComputedStyle(g).display === "none"));
  check(await off() === one && hiddenEverywhere, `game: empire ${one}'s box hides its line in every chart`);
  await page.click(`.empires-shown input[data-empire="${one}"]`);

  // The readout: every line's value at the year of the slider, or under the pointer.
  const planets = charts.find((c) => c.id === "chart-planets");
  const year = planets.rows[1][0];
  await page.$eval("#chart-planets-year", (s, y) => { s.value = y; s.dispatchEvent(new Event("input")); }, year);
  const said = await page.textContent("#chart-planets-readout");
  const values = (t) => t.slice(t.indexOf(": ") + 2).split(", ").sort().join(", ");
  const wanted = planets.heads.map((h, k) => h + " " + (planets.rows[1][k + 1] || "\u2013")).sort().join(", ");
  check(said.startsWith(year + ": ") && values(said) === wanted, `game: the readout at ${year} gives every line's value (${said.slice(0, 80)}...)`);
  await page.focus("#chart-planets-year");
  await page.keyboard.press("ArrowRight");
  check((await page.textContent("#chart-planets-readout")).startsWith(String(Number(year) + 1) + ": "), "game: ArrowRight on the year moves the readout a year on");
  const at = await page.$eval("#chart-planets", (svg) => {
    const r = svg.getBoundingClientRect(), k = r.width / svg.viewBox.baseVal.width;
    return { x: r.left + Number(svg.dataset.x0) * k + 1, y: r.top + r.height / 2, first: svg.dataset.first };
  });
  await page.mouse.move(at.x, at.y);
  check((await page.textContent("#chart-planets-readout")).startsWith(at.first + ": "), `game: the pointer over ${at.first} reads that year out`);

  // The timeline: a turn at a time; the slider and the keys step; each step's changes as vantor diff words them.
  const shown = () => page.$$eval("article.tl-turn", (as) => as.map((a, i) => (a.hidden ? -1 : i)).filter((i) => i >= 0));
  check(JSON.stringify(await shown()) === JSON.stringify([folders.length - 1]), "game: the timeline opens on the newest turn alone");
  await page.$eval("#tl-slider", (s) => { s.value = 0; s.dispatchEvent(new Event("input")); });
  check(JSON.stringify(await shown()) === "[0]", "game: the slider shows the first turn");
  await page.focus("#tl-slider");
  await page.keyboard.press("ArrowRight");
  check(JSON.stringify(await shown()) === "[1]", "game: ArrowRight on the slider steps to the next turn");
  await page.focus("#tl-1 .tl-changes");
  await page.keyboard.press("ArrowRight");
  check(JSON.stringify(await shown()) === "[2]", "game: ArrowRight in the timeline steps on");
  await page.keyboard.press("Home");
  check(JSON.stringify(await shown()) === "[0]", "game: Home goes back to the first turn");
  await page.$eval("#tl-slider", (s) => { s.value = 0; s.dispatchEvent(new Event("input")); });
  const words = (t) => t.replace(/\s+/g, " ").trim();
  for (let k = 0; k < folders.length; k++) {
    if (k > 0) await page.click(".tl-controls button:nth-of-type(2)");
    const turn = await page.$eval(`#tl-${k}`, (a) => ({
      hidden: a.hidden, png: a.querySelector("img").src.split(",")[1],
      headings: Array.from(a.querySelectorAll("h4"), (h) => h.textContent),
      lines: Array.from(a.querySelectorAll(".tl-changes li"), (li) => li.textContent),
      outlined: Array.from(a.querySelectorAll(".tl-sector.changed"), (s) => s.dataset.s).sort(),
      targets: a.querySelectorAll(".tl-sector").length, sectors: a.dataset.sectors.split(" ").length }));
    const dir = join(history, folders[k]);
    const render = join(work, "game-" + k + ".png");
    run(["render", render, dir]);
    check(!turn.hidden && Buffer.from(turn.png, "base64").equals(readFileSync(render)), `game: turn ${folders[k]} shows its map, the --render PNG byte for byte`);
    if (k === 0) {
      check(turn.lines.length === 0, "game: the first turn has no changes before it");
      continue;
    }
    const text = run(["diff", join(history, folders[k - 1]), dir], "utf8").stdout.split("\n");
    const headings = text.filter((l) => /^\S.*:$/.test(l)).map((l) => l.slice(0, -1));
    const lines = [];
    for (const l of text) {
      if (/^ {8}/.test(l)) lines[lines.length - 1] += " " + l;
      else if (/^ {2}\S/.test(l)) lines.push(l);
    }
    check(JSON.stringify(turn.headings) === JSON.stringify(headings) &&
          JSON.stringify(turn.lines.map(words)) === JSON.stringify(lines.map(words)),
          `game: turn ${folders[k]} lists its ${lines.length} changes as vantor diff words them`);
    const cells = [...new Set(parseCsv(run(["diff", join(history, folders[k - 1]), dir, "--format", "csv"]).stdout)
      .filter((c) => c.x !== "").map((c) => c.x + "," + c.y))].sort();
    check(JSON.stringify(turn.outlined) === JSON.stringify(cells) && turn.targets >= turn.sectors,
          `game: turn ${folders[k]} outlines the ${cells.length} sectors of its changes among ${turn.targets} targets`);
  }

  await page.mouse.move(0, 0);
  await page.evaluate(axeSource);
  const axe = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ["violations"] })).violations
    .map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(" ")).slice(0, 3) })));
  const bad = axe.filter((v) => v.impact === "serious" || v.impact === "critical");
  check(bad.length === 0, "game: axe finds no serious or critical violation" + (axe.length ? " (" + JSON.stringify(axe) + ")" : ""));
  await page.screenshot({ path: join(work, "game.png"), fullPage: false });
  check(errors.length === 0 && requested.length === 0, "game: no error, no request" + (errors.length ? ": " + errors.join("; ") : ""));
  await page.close();
}

// ---- a hostile turn: markup, quotes and junk in every text a file gives ----

function turnDir(name, files) {
  const dir = join(work, name);
  mkdirSync(dir, { recursive: true });
  for (const [file, bytes] of Object.entries(files)) writeFileSync(join(dir, file), bytes);
  return dir;
}
const demo = (file) => readFileSync(join(source, "examples", "demo", file));
const planted = "<img src=x onerror=pwn(1)>";
const demoPlanets = demo("planet.txt").toString("latin1");
const rowList = demoPlanets.indexOf("\n(") + 1;
const hostilePlanets = demoPlanets.slice(0, rowList) + demoPlanets.slice(rowList)
  .replace(/^( 2,12  )Ysolde {16}/m, "$1<img src=x onerror=f()")   // 22: the name block
  .replace(/^( 3, 7  )Driftmark {13}(#2 +52 )/m, `$1x" onmouseover="f() ' $2${planted} `);
const hostile = turnDir("hostile", {
  "planet.txt": Buffer.from(hostilePlanets, "latin1"),
  "empire.txt": Buffer.from(demo("empire.txt").toString("latin1")
    .replace(/Harth Anvil/g, `<script>pwn(2)</script>${planted}`)
    .replace("Ysolde Marches", "Ysolde <b onclick=pwn(3)>\x01\x7f"), "latin1"),
  "report.txt": Buffer.from(demo("report.txt").toString("latin1")
    .replace(/^ - (.*)$/m, ` - ${planted} "quoted' <script>pwn(4)</script>`), "latin1"),
  "colors.cfg": demo("colors.cfg"),
});
const junk = Buffer.alloc(3000);
for (let i = 0; i < junk.length; i++) junk[i] = (i * 7919 + 13) & 255;
const cut = (file, at) => demo(file).subarray(0, Math.floor(demo(file).length * at));
const damaged = {
  "cut": turnDir("cut", { "planet.txt": cut("planet.txt", 0.5), "empire.txt": cut("empire.txt", 0.37),
                          "report.txt": cut("report.txt", 0.61), "colors.cfg": demo("colors.cfg") }),
  "junk": turnDir("junk", { "planet.txt": Buffer.concat([cut("planet.txt", 0.7), junk]),
                            "empire.txt": Buffer.concat([cut("empire.txt", 0.5), junk, demo("empire.txt")]),
                            "report.txt": Buffer.concat([junk, demo("report.txt"), junk]), "colors.cfg": junk }),
  "no planet.txt": turnDir("noplanets", { "empire.txt": demo("empire.txt"), "report.txt": demo("report.txt") }),
};
for (const [name, dir] of [["hostile", hostile], ...Object.entries(damaged)]) {
  const { out, html } = writeReport(dir, name.replace(/ /g, "-"));
  const t = tidyErrors(out);
  check(t.status < 2 && t.text === "", `${name}: tidy -errors finds no error` + (t.text ? ": " + t.text.slice(0, 300) : ""));
  check(!/<img src=x|<script>pwn|<b onclick/.test(html), `${name}: no planted tag stands unescaped in the file`);
  const { page, errors, requested } = await open(out);
  for (const target of await page.$$(".sector")) await target.hover();
  for (const target of (await page.$$(".sector")).slice(0, 40)) await target.focus();
  await page.fill("#filter", "img");
  await page.click("#planets-t thead th:nth-child(2) button");
  const live = await page.evaluate(() => ({ planted: window.planted, tags: document.querySelectorAll("main img:not(#chart > img), main script, main b").length }));
  check(live.planted.length === 0 && live.tags === 0, `${name}: no planted handler runs, no planted element exists`);
  check(errors.length === 0, `${name}: no error on the page` + (errors.length ? ": " + errors.join("; ") : ""));
  check(requested.length === 0, `${name}: no request is made` + (requested.length ? ": " + requested.join(" ") : ""));
  if (name === "hostile") {
    const text = await page.evaluate(() => document.body.textContent);
    for (const t of ["<img src=x onerror=f()", planted, "<script>pwn(4)</script>", `x" onmouseover="f() '`])
      check(text.includes(t), `hostile: the planted text ${t} is shown as text`);
    const label = await page.getAttribute("#m3_7", "aria-label");
    check(label.startsWith(`Sector 3,7: x" onmouseover="f() ', empire 2`), `hostile: quotes stay inside the sector's name (${label})`);
  }
  await page.close();
}

// ---- a big turn: 5,000 planets stay quick to filter ----

const large = (file) => readFileSync(join(source, "examples", "large", file));
const head = large("planet.txt").toString("latin1").split("\r\n");
const marker = head.findIndex((l) => l.startsWith("("));
const rows = [];
for (let i = 0; i < 5000; i++) {
  const x = (i % 45) + 1, y = (Math.floor(i / 45) % 45) + 1;
  const name = ("Planet " + String(i).padStart(4, "0")).padEnd(22);
  rows.push(`${String(x).padStart(2)},${String(y).padStart(2)}  ${name}#${(i % 25) + 1}`.padEnd(36) +
            `${String(i % 150).padStart(4)} 2688     10    5     50      ?  2688`);
}
const big = turnDir("big", {
  "planet.txt": Buffer.from([...head.slice(0, marker + 1), ...rows, "(End of database, 5000 planets)", ""].join("\r\n"), "latin1"),
  "empire.txt": large("empire.txt"), "report.txt": large("report.txt"), "colors.cfg": large("colors.cfg"),
});
{
  const { out } = writeReport(big, "big");
  const { page, errors } = await open(out);
  check(await page.$$eval("#planets-t tbody tr", (rs) => rs.length) === 5000, "big: the report holds the 5,000 planets");
  await page.fill("#filter", "planet 4999");
  check(await page.$$eval("#planets-t tbody tr", (rs) => rs.filter((r) => r.checkVisibility()).map((r) => r.cells[1].textContent).join()) === "Planet 4999",
        "big: the filter finds the last planet");
  await page.fill("#filter", "");
  await page.click(".scroll:has(#planets-t) + .more button");
  check(await page.$$eval("#planets-t tbody tr", (rs) => rs.filter((r) => r.checkVisibility()).length) === 5000, "big: \"Show all\" shows the 5,000 planets");
  await page.reload();
  const times = [];
  // From the keystroke to the next frame drawn: what the player waits for.
  for (const q of ["planet 12", "4,7", "empire 3", "zzz", "", "sector", ""]) {
    times.push(await page.evaluate((q) => new Promise((ok) => {
      const f = document.getElementById("filter");
      const t0 = performance.now();
      f.value = q;
      f.dispatchEvent(new Event("input"));
      requestAnimationFrame(() => setTimeout(() => ok(performance.now() - t0), 0));
    }), q));
  }
  figures.big = { filter: times.map((t) => t.toFixed(1)).join(" / ") + " ms" };
  // A figure for the note, not a check: timings belong to the benchmarks.
  console.log(`note  big: filtering, keystroke to the next frame: ${figures.big.filter} (the target is 50 ms)`);
  const sortMs = await page.evaluate(() => new Promise((ok) => {
    const t0 = performance.now();
    document.querySelector("#planets-t thead th:nth-child(2) button").click();
    requestAnimationFrame(() => setTimeout(() => ok(performance.now() - t0), 0));
  }));
  figures.big.sort = sortMs.toFixed(1) + " ms";
  check(errors.length === 0, "big: no error on the page");
  await page.close();
}

await browser.close();
check(requests.length === 0, "the blocked network saw no request" + (requests.length ? ": " + requests.join(" ") : ""));
console.log("figures: " + JSON.stringify(figures));
console.log(failures.length ? `${failures.length} FAILED` : "all passed");
process.exit(failures.length ? 1 : 0);
