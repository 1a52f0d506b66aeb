// ---- beside the picture: the inspector, find and the ruler ----
//
// The running program's answers (page_bindings.h), asked between two of its polls:
// once it rests, never from inside a call it made.
import { el, width } from "./dom.js";
import { resetNotes, sectorShown } from "./notes.js";
import { placeOutline } from "./picture.js";
import { callProgram } from "./program.js";
import { current, runningInstance } from "./state.js";
import { showSection, toggleSection } from "./side.js";

// null when no turn runs.
function ask(name, args = []) {
  const m = runningInstance();
  return m ? callProgram(m, name, args, { returns: "json" }) : null;
}

// After a present: the sector under the pointer, once the program has yielded.
export function inspectLater(r) {
  if (r.inspecting) return;
  r.inspecting = true;
  queueMicrotask(() => {
    r.inspecting = false;
    if (r !== current.run) return;
    sayShown();
    if (r.pointerAt) showSector(ask("vantor_inspect", [r.pointerAt.x, r.pointerAt.y]));
  });
}

// The live region says what the program's open menu or box shows, as the program
// states it (its command's name and the box's lines), whenever that changes.
let shownChanges = null;
function sayShown() {
  const m = runningInstance();
  if (!m) return;
  const changes = callProgram(m, "vantor_shown_changes", []);
  if (changes === shownChanges) return;
  shownChanges = changes;
  const shown = ask("vantor_shown");
  const parts = [];
  if (shown && shown.lines) {
    const h = document.createElement("h3");
    h.textContent = shown.command;
    parts.push(h);
    for (const line of shown.lines) {
      if (!line.trim()) continue;
      const p = document.createElement("p");
      p.textContent = line;
      parts.push(p);
    }
  }
  el("shown").replaceChildren(...parts);
}

// The records of sector (x, y) in the inspector, as if the pointer were on it.
export function inspectSector(x, y) {
  showSector(ask("vantor_sector", [x, y]));
}

let shownSector = null;  // the answer shown, as its JSON
function showSector(answer) {
  if (!answer) return;
  sectorShown(answer);
  const key = JSON.stringify(answer);
  if (key === shownSector) return;
  shownSector = key;
  const parts = [];
  // The player's notes on the sector, its planets and its fleets: shown, not edited here.
  const notes = (answer.notes || []).map((n) => n.kind + " " + n.key + ": " + n.text);
  const head = document.createElement("p");
  if (answer.x === null) {
    head.textContent = "Off the map.";
  } else {
    head.textContent = "Sector (" + answer.x + "," + answer.y + ")" +
      (answer.groups.length || notes.length ? "" : ": nothing here.");
  }
  parts.push(head);
  const group = (heading, lines) => {
    const h = document.createElement("h3");
    h.textContent = heading;
    const list = document.createElement("ul");
    for (const line of lines) {
      const li = document.createElement("li");
      li.textContent = line;
      list.append(li);
    }
    parts.push(h, list);
  };
  for (const g of answer.groups || []) group(g.heading, g.lines);
  if (notes.length) group("Notes", notes);
  el("inspector").replaceChildren(...parts);
}

// A new run: nothing said of the last one's turn.
export function resetInspector() {
  shownSector = null;
  shownChanges = null;
  el("shown").replaceChildren();
  const p = document.createElement("p");
  p.textContent = "No sector yet.";
  el("inspector").replaceChildren(p);
  resetNotes();
  el("found-outline").hidden = true;
  el("find-result").textContent = "";
  el("ruler-result").textContent = "";
}

// A sector, a fleet number or a planet name, as the program finds it.
function sectorOf(text) {
  return ask("vantor_find", [text]);
}
function quoted(text) {
  return "\u201c" + text.trim() + "\u201d";
}

function find(text) {
  const result = el("find-result");
  const at = sectorOf(text);
  if (!at) {
    result.textContent = "No turn is running.";
    return;
  }
  if (at.x === null) {
    result.textContent = "Nothing in this turn is called " + quoted(text) + ".";
    el("found-outline").hidden = true;
    return;
  }
  const g = ask("vantor_geometry");
  const onMap = g && g.n > 0 && at.x >= 1 && at.x <= g.n && at.y >= 1 && at.y <= g.n;
  if (onMap) placeOutline(el("found-outline"), at.x, at.y, g);
  else el("found-outline").hidden = true;
  result.textContent = "Sector (" + at.x + "," + at.y + ")" +
    (onMap ? ", outlined on the picture." : ": not on this map (1 to " + (g ? g.n : 0) + ").");
  showSector(ask("vantor_sector", [at.x, at.y]));
}

function measure(fromText, toText) {
  const result = el("ruler-result");
  const a = sectorOf(fromText), b = sectorOf(toText);
  const m = runningInstance();
  if (!a || !b || !m) {
    result.textContent = "No turn is running.";
    return;
  }
  for (const [at, text] of [[a, fromText], [b, toText]]) {
    if (at.x === null) {
      result.textContent = "Nothing in this turn is called " + quoted(text) + ".";
      return;
    }
  }
  const d = callProgram(m, "vantor_distance", [a.x, a.y, b.x, b.y]);
  result.textContent = "From (" + a.x + "," + a.y + ") to (" + b.x + "," + b.y + "): distance " + d +
    ", as the fleet list's Range sort counts it. Travel time: the turn files do not say by what rule a" +
    " distance and a speed become years; the listing states each fleet's own.";
}

el("find-form").addEventListener("submit", (e) => {
  e.preventDefault();
  find(el("find-text").value);
});
el("ruler-form").addEventListener("submit", (e) => {
  e.preventDefault();
  measure(el("ruler-from").value, el("ruler-to").value);
});
el("inspector-toggle").addEventListener("click", () => toggleSection("inspector-panel"));

// A window too narrow for the picture and the inspector side by side opens with the
// inspector closed; the bar's button opens it.
export function fitInspector() {
  if (el("stage").clientWidth < width) showSection("inspector-panel", false);
}
