// ---- the turn ----
//
// A turn: its files by name (lower case) -> { name, bytes }; names are kept as the
// player's files have them, as the program finds its files without regard to case.
import { forgetStored, moveStored, store, storageKey, stored, turnKeyOf } from "./storage.js";

export const turnFiles = ["empire.txt", "report.txt", "planet.txt", "colors.cfg"];

export async function demoTurn() {
  const files = new Map();
  await Promise.all(turnFiles.map(async (name) => {
    const response = await fetch("demo/" + name);
    if (response.ok) files.set(name, { name, bytes: new Uint8Array(await response.arrayBuffer()) });
  }));
  const key = keyOf(files);
  moveStored(storageKey.colors("demo"), storageKey.colors(key));
  return { label: "the demo turn", key, files, demo: true };
}

// folder: the name of the folder the files came from, when the browser says it.
export async function turnOf(fileList, folder) {
  const files = new Map();
  for (const file of fileList) {
    const name = file.name.toLowerCase();
    if (turnFiles.includes(name)) files.set(name, { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) });
  }
  if (files.size === 0) return null;
  return { label: folder || statedTurn(files) || "a turn with no name in its files", key: keyOf(files), files };
}

function keyOf(files) {
  const empire = files.get("empire.txt");
  return empire ? turnKeyOf(empire.bytes) : "no-empire";
}

// The title line a listing starts with, "Vexari Concord (#4)  Turn 31  Year 3127",
// as the bar's name of the turn: the first of the files' opening lines that gives
// a year, without its frame.
function statedTurn(files) {
  for (const name of ["empire.txt", "report.txt", "planet.txt"]) {
    const f = files.get(name);
    if (!f) continue;
    const lines = new TextDecoder("latin1").decode(f.bytes.subarray(0, 2000)).split("\n").slice(0, 8);
    for (const line of lines) {
      const plain = line.replace(/[^\x20-\x7e]/g, " ").replace(/^[\s*=-]+|[\s*=-]+$/g, "");
      if (/\bYear\s+\d+/.test(plain)) return plain.replace(/\s{2,}/g, ", ");
    }
  }
  return null;
}

// The folder a picked file lies in ("turn31/empire.txt"), if it was picked with one.
export function folderOf(fileList) {
  const path = fileList.length ? fileList[0].webkitRelativePath || "" : "";
  return path.includes("/") ? path.slice(0, path.indexOf("/")) : null;
}

// Colours saved in this browser for this turn come back, over the turn's own
// colors.cfg: they are the later choice. A turn as downloaded from the board has
// no colors.cfg: it starts with the player's colours of the last turn opened,
// else the default table, and keeps them as its own.
export async function filesToWrite(t) {
  t.coloursFrom = null;
  let kept = stored(storageKey.colors(t.key));
  if (!kept && !t.files.has("colors.cfg")) {
    const last = t.forgotten ? null : stored(storageKey.lastColors);
    kept = last || await defaultColours();
    if (!kept) return [...t.files.values()];
    store(storageKey.colors(t.key), kept);
    t.coloursFrom = last ? "the colours of the last turn opened" : "the default colours";
  }
  if (!kept) return [...t.files.values()];
  const files = [...t.files.values()].filter((f) => f.name.toLowerCase() !== "colors.cfg");
  files.push({ name: (t.files.get("colors.cfg") || { name: "colors.cfg" }).name, bytes: kept });
  return files;
}

let defaultTable = null;
function defaultColours() {
  if (!defaultTable) {
    defaultTable = fetch("colors.cfg").then((r) => (r.ok ? r.arrayBuffer() : null))
      .then((b) => (b ? new Uint8Array(b) : null), () => null);
    defaultTable.then((b) => { if (!b) defaultTable = null; });
  }
  return defaultTable;
}

// The colours a turn of the player's own ran with, for a turn that comes without.
export function keepAsLast(t, colors) {
  if (!t.demo && colors && colors.length) store(storageKey.lastColors, colors);
}

export function forgetColours(t) {
  forgetStored(storageKey.colors(t.key));
  forgetStored(storageKey.colorSet(t.key));
}
