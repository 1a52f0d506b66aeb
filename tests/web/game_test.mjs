// The page's game, notes and allies: the Game view charts the standings of an
// empire's kept turns as `vantor standings` counts them, and its slider starts the
// program on a kept turn as a headless run of that turn shows it; the notes of the
// sector under the pointer are added, edited, removed, downloaded and opened as
// vantor-notes.txt; an ally's turn merged into the turn shown runs as `vantor merge`
// writes it, and is kept.
//
//   node game_test.mjs --vantor BIN --soak-script BIN --page DIR --source DIR --chromium PATH
import { spawnSync } from "node:child_process";
import { readFileSync, readdirSync, realpathSync, writeFileSync, mkdirSync, copyFileSync } from "node:fs";
import { basename, join } from "node:path";
import { address, canvasRgb, check, finish, page, perform, sameAsHeadless, settled, source, vantor, work }
  from "./harness.mjs";

const history = join(source, "examples/history");
const historyTurns = readdirSync(history).sort();
// The bar names a turn opened by its folder; the first of the history is examples/large.
const folderName = (name) => basename(realpathSync(join(history, name)));

// FNV-1a of bytes, in the page and here alike.
const fnv = (bytes) => {
  let h = 0x811c9dc5;
  for (let i = 0; i < bytes.length; ++i) h = Math.imul(h ^ bytes[i], 0x01000193);
  return h >>> 0;
};

// The kept turns: label and the FNV-1a of planet.txt.
function keptTurns() {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const hash = (bytes) => {  // fnv, in the page
      let h = 0x811c9dc5;
      for (let i = 0; i < bytes.length; ++i) h = Math.imul(h ^ bytes[i], 0x01000193);
      return h >>> 0;
    };
    const open = indexedDB.open("vantor-turns", 1);
    open.onsuccess = () => {
      const all = open.result.transaction("turns").objectStore("turns").getAll();
      all.onsuccess = () => resolve(all.result.map((k) => {
        const planet = k.files.find((f) => f.name.toLowerCase() === "planet.txt");
        return { label: k.label, planet: planet ? hash(planet.bytes) : null };
      }));
      all.onerror = () => reject(all.error);
    };
    open.onerror = () => reject(open.error);
  }));
}

async function openFolder(dir, label) {
  await page.setInputFiles("#open-folder", realpathSync(dir));
  await page.waitForFunction((label) => document.getElementById("turn-name").textContent === label, label, { timeout: 20000 })
    .catch(async (e) => { throw new Error(`${label}: the bar says ${await page.textContent("#turn-name")}, ${await page.textContent("#message")}`); });
  await settled();
}

// The planets chart's table comes in when its details open.
async function openPlanetsTable() {
  await page.click("#chart-planets + details summary");
  await page.waitForFunction(() => document.querySelector("#chart-planets + details table") !== null, null, { timeout: 5000 });
}

async function gameDrawn(turns) {
  await page.waitForFunction((n) => window.vantor.game().turns === n &&
                                    document.querySelector("#game-charts svg") !== null, turns, { timeout: 30000 });
}

// The standings as the command counts them: year -> empire -> planets.
function planetsByYear(dir) {
  const run = spawnSync(vantor, ["standings", dir, "--format", "json"], { encoding: "utf8" });
  const years = {};
  for (const r of JSON.parse(run.stdout)) if (r.planets !== null) (years[r.year] ||= {})[r.empire] = r.planets;
  return years;
}

// The Game view: every history turn opened once is kept; its charts are the standings'.
try {
  await page.goto(address);
  await settled();
  for (const name of historyTurns) await openFolder(join(history, name), folderName(name));
  await page.waitForFunction((n) => new Promise((ok) => {
    const open = indexedDB.open("vantor-turns", 1);
    open.onsuccess = () => {
      const count = open.result.transaction("turns").objectStore("turns").count();
      count.onsuccess = () => ok(count.result >= n);
    };
  }), historyTurns.length + 1, { timeout: 30000 });  // and the demo
  await page.click("#show-game");
  await gameDrawn(historyTurns.length);
  check(await page.evaluate(() => document.querySelector("#chart-planets + details table") === null),
        "game: a chart's table is not there while its details are closed");
  await openPlanetsTable();
  const shown = await page.evaluate(() => {
    const table = document.querySelector("#chart-planets + details table");
    const empires = [...table.querySelectorAll("thead th[data-empire]")].map((th) => Number(th.dataset.empire));
    const rows = [...table.querySelectorAll("tbody tr")].map((tr) => ({
      year: Number(tr.querySelector("th").textContent),
      values: [...tr.querySelectorAll("td")].map((td) => td.textContent),
    }));
    return {
      title: document.getElementById("game-title").textContent,
      series: document.querySelectorAll("#chart-planets g.series").length,
      labelled: [...document.querySelectorAll("#chart-planets g.series")].every((g) => g.querySelector("text")),
      charts: [...document.querySelectorAll("#game-charts svg")].map((s) => s.id),
      empires, rows,
      slider: { max: document.getElementById("game-turn").max, value: document.getElementById("game-turn").value,
                said: document.getElementById("game-turn").getAttribute("aria-valuetext") },
    };
  });
  check(shown.title === "Game of empire #7: 5 kept turns", `game: the title (${shown.title})`);
  check(shown.charts.slice(0, 3).join() === "chart-planets,chart-production,chart-fleets" && shown.charts.includes("chart-score"),
        `game: the report's charts (${shown.charts.join()})`);
  check(shown.series === shown.empires.length && shown.labelled, `game: one labelled line per empire (${shown.series})`);
  const expected = planetsByYear(history);
  const table = Object.fromEntries(shown.rows.map((r) => [r.year, Object.fromEntries(
    shown.empires.map((e, i) => [e, r.values[i]]).filter(([, v]) => v !== "").map(([e, v]) => [e, Number(v)]))]));
  check(JSON.stringify(table) === JSON.stringify(expected),
        `game: the planets table is vantor standings' (${JSON.stringify(table).slice(0, 200)})`);
  check(shown.slider.max === "4" && shown.slider.value === "4" && shown.slider.said.startsWith("Year 2692"),
        `game: the slider at the turn shown, the newest (${JSON.stringify(shown.slider)})`);

  // Turns kept before their standings were kept beside them: the standings are made
  // from the turns' files once, and the charts are the same.
  const tableHtml = () => page.evaluate(() => document.querySelector("#chart-planets + details table").outerHTML);
  const keptTable = await tableHtml();
  await page.click("#show-game");
  await page.evaluate(() => new Promise((resolve) => {
    const del = indexedDB.deleteDatabase("vantor-standings");
    del.onsuccess = del.onerror = del.onblocked = () => resolve();
  }));
  await page.click("#show-game");
  await gameDrawn(historyTurns.length);
  await openPlanetsTable();
  const standingsKept = () => page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("vantor-standings");
    open.onsuccess = () => {
      const all = open.result.transaction("standings").objectStore("standings").getAll();
      all.onsuccess = () => resolve(all.result.map((k) => ({ empire: k.empire, year: k.year, records: k.records })));
      all.onerror = () => reject(all.error);
    };
    open.onerror = () => reject(open.error);
  }));
  const made = await standingsKept();
  check(await tableHtml() === keptTable, "game: the standings made again from the kept turns chart the same");
  check(made.filter((k) => k.empire === 7).length === historyTurns.length && made.length === historyTurns.length + 1 &&
        made.every((k) => k.records.startsWith("turn\n")),
        `game: the standings of every kept turn made once, the demo's too (${made.map((k) => k.empire + "/" + k.year).join(", ")})`);

  // The slider to the first kept turn: that turn runs, as headless.
  await page.evaluate(() => {
    const slider = document.getElementById("game-turn");
    slider.value = "0";
    slider.dispatchEvent(new Event("change"));
  });
  await page.waitForFunction((label) => document.getElementById("turn-name").textContent === label,
                             folderName(historyTurns[0]), { timeout: 20000 });
  await settled();
  await sameAsHeadless(join(history, historyTurns[0]), [["move 320 240"], ["click 300 300"]], "game-slider");
  await gameDrawn(historyTurns.length);
  check(await page.evaluate(() => document.getElementById("game-turn").value) === "0",
        "game: the slider stays at the turn it started");

  // The figure: the charts of 100 kept turns (years made from the history's listings).
  const listings = historyTurns.map((n) => readFileSync(join(history, n, "empire.txt"), "latin1"));
  const colours = readFileSync(join(history, historyTurns[0], "colors.cfg"), "latin1");
  const hundred = Array.from({ length: 100 }, (_, i) => ({
    key: "hundred-" + i, empire: 7, year: 2500 + i, turn: i + 1, label: "year " + (2500 + i),
    files: [["empire.txt", listings[i % listings.length].replace(/Turn\s+\d+\s+Year \d+/, (m) =>
      m.replace(/Year \d+/, "Year " + (2500 + i)))], ["colors.cfg", colours]],
  }));
  await page.evaluate((turns) => new Promise((ok, fail) => {
    const open = indexedDB.open("vantor-turns", 1);
    open.onsuccess = () => {
      const tx = open.result.transaction("turns", "readwrite"), store = tx.objectStore("turns");
      store.clear();
      for (const t of turns)
        store.put({ ...t, files: t.files.map(([name, text]) => ({ name, bytes: Uint8Array.from(text, (c) => c.charCodeAt(0)) })) });
      tx.oncomplete = ok;
      tx.onerror = () => fail(tx.error);
    };
  }), hundred);
  await page.click("#show-game");
  await page.click("#show-game");
  await gameDrawn(100);
  // The history's standings, whose turns are gone, go with them.
  const hundredKept = await standingsKept();
  check(hundredKept.length === 100 && hundredKept.every((k) => k.year >= 2500),
        `game: the standings kept are those of the kept turns alone (${hundredKept.length})`);
  await page.click("#show-game");
  await page.click("#show-game");
  await page.waitForFunction(() => window.vantor.game().paintedMs !== null, null, { timeout: 30000 });
  const figure = await page.evaluate(() => window.vantor.game());
  console.log(`game: the charts of ${figure.turns} kept turns drawn in ${figure.drawnMs.toFixed(0)} ms ` +
              `(read from the browser ${figure.keptMs.toFixed(0)}, written ${figure.writeMs.toFixed(0)}, the program ${figure.programMs.toFixed(0)}, ` +
              `the page ${figure.pageMs.toFixed(0)}; painted at ${figure.paintedMs.toFixed(0)})`);
  await page.click("#show-game");
} catch (e) {
  check(false, "the game view: " + e.stack);
}

// Notes on the sector under the pointer: added, edited, removed, kept for the empire,
// downloaded as vantor-notes.txt, opened again; the canvas never changes for them.
try {
  await page.goto(address);
  await settled();
  await openFolder(join(source, "examples/large"), "large");
  await perform("click 300 300");  // the welcome box closed
  await perform("move 320 240");
  await page.waitForFunction(() => document.getElementById("notes-sector").textContent.startsWith("Notes on sector"),
                             null, { timeout: 5000 });
  const before = await canvasRgb();
  const heading = await page.textContent("#notes-sector");
  const [, x, y] = heading.match(/\((\d+),(\d+)\)/).map(Number);
  const inspected = await page.evaluate(() => document.querySelector("#inspector p").textContent);
  check(inspected.startsWith(`Sector (${x},${y})`), `notes: of the inspector's sector (${heading}; ${inspected})`);
  const items = () => page.evaluate(() => [...document.querySelectorAll("#note-list li span")].map((s) => s.textContent));
  const add = async (text) => {
    await page.fill("#note-text", text);
    await page.click("#note-add");
  };
  await add("staging base");
  await page.waitForFunction(() => document.querySelectorAll("#note-list li").length === 1, null, { timeout: 5000 });
  await add("watch the ?");
  await page.waitForFunction(() => document.querySelectorAll("#note-list li").length === 2, null, { timeout: 5000 });
  await page.click("#note-list li:first-child button:has-text('Edit')");
  await page.fill("#note-list li:first-child input", "staging base, 40 armies");
  await page.click("#note-list li:first-child button:has-text('Save')");
  await page.waitForFunction(() => document.querySelector("#note-list li span") &&
                                   document.querySelector("#note-list li span").textContent.includes("40"), null, { timeout: 5000 });
  check(JSON.stringify(await items()) === JSON.stringify(["staging base, 40 armies", "watch the ?"]),
        `notes: added and edited (${JSON.stringify(await items())})`);
  await add("");
  await page.waitForFunction(() => document.getElementById("notes-result").textContent !== "", null, { timeout: 5000 });
  check((await page.textContent("#notes-result")) === "No note: the note has no text.",
        `notes: an empty note is refused (${await page.textContent("#notes-result")})`);
  await page.click("#note-list li:nth-child(2) button:has-text('Remove')");
  await page.waitForFunction(() => document.querySelectorAll("#note-list li").length === 1, null, { timeout: 5000 });
  const expected = `sector ${x},${y} staging base, 40 armies\n`;
  check(await page.evaluate(() => localStorage.getItem("vantor.notes.7")) === expected, "notes: kept for empire 7");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download-notes")]);
  const file = join(work, "downloaded-notes.txt");
  await download.saveAs(file);
  check(download.suggestedFilename() === "vantor-notes.txt" && readFileSync(file, "utf8") === expected,
        `notes: the download is vantor-notes.txt, "${expected.trim()}" (${JSON.stringify(readFileSync(file, "utf8"))})`);
  // The same file for the command.
  const folder = join(work, "noted"), turn = join(folder, "2688");
  mkdirSync(turn, { recursive: true });
  for (const n of readdirSync(join(source, "examples/large"))) copyFileSync(join(source, "examples/large", n), join(turn, n));
  copyFileSync(file, join(folder, "vantor-notes.txt"));  // a history's notes, at its root
  const listed = spawnSync(vantor, ["note", folder, "list"], { encoding: "utf8" }).stdout;
  check(listed === "1  " + expected, `notes: vantor note lists the download (${JSON.stringify(listed)})`);
  check((await canvasRgb()).equals(before), "notes: the canvas is the same");

  // "Open notes": a file with a line it cannot read, kept as it is and said.
  const opened = join(work, "opened-notes.txt");
  writeFileSync(opened, `# mine\nsector ${x},${y} from the file\nmoon 3 what\n`);
  await page.setInputFiles("#open-notes", opened);
  await page.waitForFunction(() => document.getElementById("notes-result").textContent.includes("opened-notes.txt"),
                             null, { timeout: 5000 });
  check(JSON.stringify(await items()) === JSON.stringify(["from the file"]), `notes: opened (${JSON.stringify(await items())})`);
  check((await page.textContent("#notes-result")).includes("3 ('moon' is not sector, fleet, planet or empire)"),
        `notes: the unread line said by its number (${await page.textContent("#notes-result")})`);
  await add("one more");
  await page.waitForFunction(() => document.querySelectorAll("#note-list li").length === 2, null, { timeout: 5000 });
  check(await page.evaluate(() => localStorage.getItem("vantor.notes.7")) ===
        `# mine\nsector ${x},${y} from the file\nmoon 3 what\nsector ${x},${y} one more\n`,
        "notes: the comment and the unread line kept through a rewrite");
} catch (e) {
  check(false, "the notes: " + e.stack);
}

// An ally's turn merged into the turn shown: it runs as the merged folder, and is kept.
try {
  const large = join(source, "examples/large"), ally = join(source, "examples/large-ally");
  const merged = join(work, "merged");
  spawnSync(vantor, ["merge", large, ally, "-o", merged]);
  await page.goto(address);
  await settled();
  await openFolder(large, "large");
  await page.setInputFiles("#open-ally", ally);
  await page.waitForFunction(() => document.getElementById("turn-name").textContent === "large + large-ally", null,
                             { timeout: 20000 });
  await settled();
  const said = await page.textContent("#message");
  check(said === "The ally's turn was added: 2055 planets from 2 turn folders, 3 conflicts.", `ally: said (${said})`);
  await sameAsHeadless(merged, [["move 320 240"], ["click 300 300"]], "ally");
  const planet = fnv(readFileSync(join(merged, "planet.txt")));
  let kept = [];
  for (let i = 0; i < 50 && !(kept = (await keptTurns()).filter((k) => k.label === "large + large-ally")).length; ++i)
    await page.waitForTimeout(100);
  check(kept.length === 1 && kept[0].planet === planet, `ally: the merged turn is kept with the merged planet.txt (${kept.length})`);

  // Another game's turn is refused, and the turn shown runs on.
  await page.setInputFiles("#open-ally", join(source, "examples/demo"));
  await page.waitForFunction(() => document.getElementById("message").textContent.includes("not added"), null, { timeout: 20000 });
  check(await page.textContent("#message") ===
        "The ally's turn was not added: turns of different games: the turn shown is HOLLOWMERE EXPANSE, the ally's turn is CORVANE REACH",
        `ally: another game refused (${await page.textContent("#message")})`);
  check(await page.evaluate(() => !window.vantor.ended() && document.getElementById("turn-name").textContent === "large + large-ally"),
        "ally: the turn shown runs on");
} catch (e) {
  check(false, "the ally's turn: " + e.stack);
}

await finish();
