// ---- kept turns, and what changed since the last one ----
//
// Every turn opened is kept in IndexedDB by its identity (empire, year, turn) and the
// hashes of its files, as the program's turn model states them. When a kept turn of
// the same empire is older than the one shown, the changes since it are listed
// beside the picture; choosing one outlines its sector over the canvas, in HTML.
import { el } from "./dom.js";
import { placeOutline } from "./picture.js";
import { callProgram, compileProgram, createInstance, extrasInstance } from "./program.js";
import { sectionShown, showSection, toggleSection } from "./side.js";
import { current } from "./state.js";
import { turnFiles } from "./turn.js";

const keptDatabase = "vantor-turns", keptStoreName = "turns";
// Beside every kept turn, its standings (vantor_turn_standings' records), by empire:
// the Game view reads these, not the turns' files. They are made again from the
// turns where missing, so they have a database of their own, which the turns' does
// not wait on.
const standingsDatabase = "vantor-standings", standingsStoreName = "standings";
let queries = null;  // an instance of the program that runs nothing: it answers the page's questions

function request(req) {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}
function storeOf(database, name, mode, made) {
  const open = indexedDB.open(database, 1);
  open.onupgradeneeded = () => made(open.result.createObjectStore(name, { keyPath: "key" }));
  return request(open).then((db) => {
    const store = db.transaction(name, mode).objectStore(name);
    db.close();  // once the transaction is done: the page holds no connection open
    return store;
  });
}
function keptTurns(mode) {
  return storeOf(keptDatabase, keptStoreName, mode, () => {});
}
function keptStandings(mode) {
  return storeOf(standingsDatabase, standingsStoreName, mode, (store) => store.createIndex("empire", "empire"));
}
export function queryInstance() {
  if (!queries) queries = compileProgram().then((program) => createInstance(program, { print: () => {} }));
  return queries;
}
export function writeTurn(m, dir, files) {
  try {
    for (const name of m.FS.readdir(dir)) if (name !== "." && name !== "..") m.FS.unlink(dir + "/" + name);
  } catch (e) {
    m.FS.mkdir(dir);
  }
  for (const f of files) m.FS.writeFile(dir + "/" + f.name, f.bytes);
}
// The instance's answer of JSON; it always has one for folders it holds.
function ask(m, name, args) {
  const answer = callProgram(m, name, args, { returns: "json" });
  if (!answer) throw new Error(name + " gave no answer");
  return answer;
}
export function yearOf(k) {
  return "Year " + (k.year || "?") + (k.turn ? ", turn " + k.turn : "");
}

// Told of the sector of each change the player chooses (the inspector shows it).
const chosenListeners = [];
export function whenChangeChosen(listener) {
  chosenListeners.push(listener);
}

// Told of each turn once its identity is known and it is kept (t.identity, t.keptKey).
const keptListeners = [];
export function whenKept(listener) {
  keptListeners.push(listener);
}
function told(t) {
  for (const listener of keptListeners) listener(t);
}

const oldestFirst = (a, b) => a.year - b.year || a.turn - b.turn;

// What is kept of a turn's standings, from its files in the instance's dir: the
// records, and its colours, which colour the charts when it is the newest.
function standingsOf(m, dir, k, files) {
  const colours = files.find((f) => f.name.toLowerCase() === "colors.cfg");
  return { key: k.key, empire: k.empire, year: k.year, turn: k.turn, label: k.label,
           records: ask(m, "vantor_turn_standings", [dir]).records, colors: colours ? colours.bytes : null };
}
async function keepStandings(entries) {
  const store = await keptStandings("readwrite");
  await Promise.all(entries.map((e) => request(store.put(e))));
}
async function forgetStandings(key) {
  await request((await keptStandings("readwrite")).delete(key));
}

// The standings of the kept turns of an empire, oldest first: { key, empire, year,
// turn, label, records, colors }. Those of turns kept before the standings were kept
// beside them are made once, from their files; those of a turn no longer kept go.
export async function keptStandingsOfEmpire(m, empire) {
  const turnKeys = new Set(await request((await keptTurns("readonly")).getAllKeys()));
  const standingKeys = new Set(await request((await keptStandings("readonly")).getAllKeys()));
  if ([...turnKeys].some((key) => !standingKeys.has(key))) {
    const turns = await request((await keptTurns("readonly")).getAll());
    await keepStandings(turns.filter((k) => !standingKeys.has(k.key)).map((k) => {
      const files = Array.isArray(k.files) ? k.files : [];  // what another page may have kept
      writeTurn(m, "/standing", files.filter((f) => f.name.toLowerCase() === "empire.txt"));
      return standingsOf(m, "/standing", k, files);
    }));
  }
  for (const key of standingKeys) if (!turnKeys.has(key)) await forgetStandings(key);
  const all = await request((await keptStandings("readonly")).index("empire").getAll(empire));
  return all.filter((k) => turnKeys.has(k.key)).sort(oldestFirst);
}

// A kept turn's files, or null once it is forgotten.
export async function keptFiles(key) {
  const k = await request((await keptTurns("readonly")).get(key));
  return k ? k.files : null;
}

let shownChanges = null;  // { geometry, changes } of the list shown

export function changesShown() {
  return !!shownChanges;
}

function outlineSector(c) {
  const box = el("outline");
  const g = shownChanges && shownChanges.geometry;
  if (!g || c.x === null) {
    box.hidden = true;
    return;
  }
  box.dataset.cell = c.x + "," + c.y;
  placeOutline(box, c.x, c.y, g);
}

function showChanges(older, answer) {
  shownChanges = answer;
  el("changes-title").textContent = "Changes since " + yearOf(older);
  const list = el("change-list");
  list.replaceChildren();
  // Each group under its heading, the changes numbered on across the groups.
  let heading = null, group = null, number = 0;
  for (const c of answer.changes) {
    if (c.heading !== heading) {
      heading = c.heading;
      const h = document.createElement("h3");
      h.textContent = heading;
      group = document.createElement("ol");
      group.start = number + 1;
      list.append(h, group);
    }
    ++number;
    const item = document.createElement("li");
    const choose = document.createElement("button");
    choose.type = "button";
    choose.textContent = (c.x !== null ? "(" + c.x + "," + c.y + ") " : "") + c.text;
    choose.addEventListener("click", () => {
      for (const b of list.querySelectorAll("button.chosen")) b.classList.remove("chosen");
      choose.classList.add("chosen");
      outlineSector(c);
      if (c.x !== null) for (const listener of chosenListeners) listener(c.x, c.y);
    });
    item.append(choose);
    group.append(item);
  }
  if (!answer.changes.length) list.append(Object.assign(document.createElement("p"), { textContent: "No changes." }));
  showSection("changes", true);
}
function hideChanges() {
  shownChanges = null;
  el("outline").hidden = true;
  showSection("changes", false);
}

async function showKeptList() {
  const all = await request((await keptTurns("readonly")).getAll());
  const list = el("kept-list");
  list.replaceChildren();
  for (const k of all.sort((a, b) => a.empire - b.empire || a.year - b.year || a.turn - b.turn)) {
    const item = document.createElement("li");
    item.textContent = "Empire #" + k.empire + ", " + yearOf(k) + " (" + k.label + ") ";
    const forget = document.createElement("button");
    forget.type = "button";
    forget.textContent = "Forget";
    forget.addEventListener("click", async () => {
      await request((await keptTurns("readwrite")).delete(k.key));
      await forgetStandings(k.key);
      showKeptList();
    });
    item.append(forget);
    list.append(item);
  }
  if (!all.length) list.append(Object.assign(document.createElement("li"), { textContent: "None." }));
}

// The same files, by name (in any case) and bytes.
function sameFiles(a, b) {
  const byName = (files) => new Map(files.map((f) => [f.name.toLowerCase(), f.bytes]));
  const x = byName(a), y = byName(b);
  if (x.size !== y.size) return false;
  for (const [name, bytes] of x) {
    const other = y.get(name);
    if (!other || other.length !== bytes.length || other.some((v, i) => v !== bytes[i])) return false;
  }
  return true;
}

// A turn kept before its files' hashes were taken as they are today is kept under
// another key: the same turn again is kept once, under today's key.
async function forgetEarlierKeys(kept, key, id, files) {
  for (const k of kept)
    if (k.key !== key && k.empire === id.empire && k.year === id.year && k.turn === id.turn && sameFiles(k.files, files)) {
      await request((await keptTurns("readwrite")).delete(k.key));
      await forgetStandings(k.key);
    }
}

export async function keepAndCompare(t) {
  const files = [...t.files.values()];
  const m = await queryInstance();
  writeTurn(m, "/shown", files);
  const id = ask(m, "vantor_turn_summary", ["/shown"]);
  const key = [id.empire, id.year, id.turn, ...turnFiles.map((n) => id.hashes[n] || "-")].join("-");
  const entry = { key, empire: id.empire, year: id.year, turn: id.turn, label: t.label };
  const standings = id.empire ? standingsOf(m, "/shown", entry, files) : null;  // before another turn is in /shown
  t.identity = id;
  if (t !== current.turn) return;
  if (!id.empire) {
    hideChanges();
    told(t);
    return;
  }
  t.keptKey = key;
  const kept = await request((await keptTurns("readonly")).getAll());
  const older = kept.filter((k) => k.empire === id.empire && k.key !== key &&
                                   (k.year < id.year || (k.year === id.year && k.turn < id.turn)))
                    .sort((a, b) => b.year - a.year || b.turn - a.turn)[0];
  await forgetEarlierKeys(kept, key, id, files);
  await request((await keptTurns("readwrite")).put({ ...entry, files }));
  await keepStandings([standings]);
  if (sectionShown("kept")) showKeptList();
  told(t);
  if (t !== current.turn) return;
  if (!older) {
    hideChanges();
    return;
  }
  const extras = await extrasInstance();
  if (t !== current.turn) return;
  writeTurn(extras, "/kept", older.files);
  writeTurn(extras, "/shown", files);
  showChanges(older, ask(extras, "vantor_changes", ["/kept", "/shown"]));
}

el("close-changes").addEventListener("click", hideChanges);
el("show-kept").addEventListener("click", () => {
  toggleSection("kept");
  if (sectionShown("kept")) showKeptList();
});
