// The turn report in a second engine: Debian's firefox-esr, driven by puppeteer-core over
// WebDriver BiDi (the driver tests/web/firefox installs), each sample's report opened from
// file:// with every other request refused: the map's targets (tip, keys, click), the
// filter, "Show all", the sorts, a row chosen, and the print holding the rows the screen
// hides. Prints the page's DOMContentLoaded and a filter's time for the note; checks
// neither, as timings belong to the benchmarks.
//
//   node report_firefox_test.mjs --vantor BIN --source DIR --firefox PATH --work DIR
import { spawnSync } from "node:child_process";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { checker } from "../web/browser_hand.mjs";
import { launchFirefox } from "../web/firefox/launch.mjs";
import { exported, fleetSorts, rowsOfSector, run, stableOrder } from "./turn_facts.mjs";

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const { vantor, source, work } = args;
const { check, finish } = checker();

const browser = await launchFirefox(args.firefox);

async function open(file) {
  const url = pathToFileURL(file).href;
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [], asked = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.setRequestInterception(true);
  page.on("request", (r) => {
    if (r.url() === url || r.url().startsWith("data:") || r.url().startsWith("blob:")) return r.continue();
    asked.push(r.url());
    return r.abort();
  });
  await page.goto(url, { waitUntil: "load" });
  return { context, page, errors, asked };
}

// Each table's rows, and how many of them show.
const rowsShown = (page) => page.$$eval("#tables table", (ts) => ts.map((t) => Array.from(t.querySelectorAll("tbody tr")))
  .map((rs) => [rs.length, rs.filter((r) => r.checkVisibility()).length]));
const shownOf = (page, selector) => page.$$eval(selector, (rs) => rs.filter((r) => r.checkVisibility()).length);
const setFilter = (page, q) => page.$eval("#filter", (f, q) => { f.value = q; f.dispatchEvent(new Event("input")); }, q);
const tipShown = (page) => page.$eval("#tip", (t) => !t.hidden && t.checkVisibility() ? t.textContent : null);

const figures = {};
for (const sample of ["demo", "large"]) {
  const dir = join(source, "examples", sample), out = join(work, sample + "-firefox.html");
  const written = run(vantor, ["report", dir, "-o", out]);
  check(written.status === 0, `${sample}: vantor report exits 0`);
  const turn = Object.fromEntries(["planets", "fleets", "starbases", "reports"].map((t) => [t, exported(vantor, dir, t)]));
  const { context, page, errors, asked } = await open(out);
  figures[sample] = { dcl: Math.round(await page.evaluate(() => performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd)) };

  const opened = await rowsShown(page);
  check(opened.every(([all, seen]) => seen === Math.min(all, 50)), `${sample}: each table shows its first 50 rows (${JSON.stringify(opened)})`);

  // A planet's sector: hovered, focused, stepped from, clicked.
  const owned = turn.planets.find((p) => p.owner === "#" && p.production !== "" &&
                                         turn.planets.filter((q) => q.x === p.x && q.y === p.y).length === 1);
  const s = owned.x + "," + owned.y, id = `#m${owned.x}_${owned.y}`;
  await page.hover(id);
  const tip = await tipShown(page);
  check(tip !== null && tip.includes(owned.name) && tip.includes("Sector " + s), `${sample}: hovering ${s} shows ${owned.name} in the tip`);
  await page.mouse.move(1, 1);
  await page.focus(id);
  const before = await page.evaluate(() => document.activeElement.getBoundingClientRect().left);
  await page.keyboard.press("ArrowRight");
  const after = await page.evaluate(() => ({ left: document.activeElement.getBoundingClientRect().left,
                                             sector: document.activeElement.classList.contains("sector") }));
  check(after.sector && after.left > before && (await tipShown(page)) !== null, `${sample}: ArrowRight moves to a sector to the right, its tip open`);
  await page.keyboard.press("Escape");
  check((await tipShown(page)) === null, `${sample}: Escape closes the tip`);
  await page.click(id);
  const expected = rowsOfSector(turn, s);
  check(await page.$eval("#filter", (f) => f.value) === s && await shownOf(page, "main tbody tr") === expected,
        `${sample}: clicking ${s} filters the tables to the ${expected} rows of that sector`);

  // The filter, typed; cleared; "Show all".
  await setFilter(page, "");
  await page.click("#filter");
  await page.keyboard.type(owned.name.toLowerCase());
  const names = await page.$$eval("#planets-t tbody tr", (rs) => rs.filter((r) => r.checkVisibility()).map((r) => r.cells[1].textContent));
  check(names.includes(owned.name), `${sample}: typing "${owned.name}" in the filter finds its planet`);
  // From the input event to the next frame drawn: what the player waits for.
  figures[sample].clear = await page.$eval("#filter", (f) => new Promise((done) => {
    const t0 = performance.now();
    f.value = "";
    f.dispatchEvent(new Event("input"));
    requestAnimationFrame(() => setTimeout(() => done(Math.round(performance.now() - t0)), 0));
  }));
  const cleared = await rowsShown(page);
  check(cleared.every(([all, seen]) => seen === Math.min(all, 50)), `${sample}: the filter cleared shows the first 50 rows again (${JSON.stringify(cleared)})`);
  const more = await page.$(".scroll:has(#planets-t) + .more:not([hidden]) button");
  if (more) {
    await more.click();
    check(await shownOf(page, "#planets-t tbody tr") === turn.planets.length, `${sample}: "Show all" shows the ${turn.planets.length} planets`);
  }

  // The sorts: as the program sorts its fleet list.
  // The fleets by their numbers, which are the listing's.
  const order = () => page.$$eval("#fleets-t tbody tr", (rs) => rs.map((r) => r.cells[0].textContent));
  const same = async (key) => JSON.stringify(await order()) ===
                              JSON.stringify(stableOrder(turn.fleets, key).map((i) => turn.fleets[i].number));
  await page.click("#fleets-t thead th:nth-child(7) button");
  check(await same(fleetSorts.dest), `${sample}: "Dest" sorts the fleets by destination x, travel time, destination y`);
  await page.reload();
  await page.click("#fleets-t thead th:nth-child(6) button");
  check(await same(fleetSorts.orders), `${sample}: "Orders" sorts the fleets by mission, then travel time`);
  const [ox, oy] = [Number(turn.fleets[0].xloc), Number(turn.fleets[0].yloc)];
  await page.reload();
  await page.click("#range-from");
  await page.keyboard.type(`${ox},${oy}`);
  await page.click(".range button");
  check(await same(fleetSorts.range(ox, oy)), `${sample}: "Range" from ${ox},${oy} sorts the fleets by distance`);
  const opening = await rowsShown(page);
  check(opening[0][1] === Math.min(opening[0][0], 50), `${sample}: the sorted fleets still show their first 50 rows`);

  // A row chosen outlines its sector.
  await page.click("#planets-t tbody tr td:nth-child(3)");
  check(await page.$eval("#outline", (o) => !o.hidden && o.checkVisibility()), `${sample}: a planet row clicked outlines its sector on the map`);

  // The print: every row, those the screen hides too.
  const pdf = join(work, sample + "-firefox.pdf");
  await page.pdf({ path: pdf, format: "A4" });
  const text = spawnSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" }).stdout;
  const last = await page.$eval("#planets-t tbody:last-of-type tr:last-child td:nth-child(2)", (c) => c.textContent);
  check(text.includes(last), `${sample}: the print holds the last planet row (${last})`);

  check(errors.length === 0, `${sample}: no error on the page` + (errors.length ? ": " + errors.join("; ") : ""));
  check(asked.length === 0, `${sample}: asks for nothing beyond itself` + (asked.length ? ": " + asked.slice(0, 5).join(" ") : ""));
  await context.close();
}

await browser.close();
console.log("figures: " + JSON.stringify(figures));
finish();
