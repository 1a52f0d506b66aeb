// ---- the player's notes on the sector the pointer rests on ----
//
// Kept per empire in the browser's storage as the text of a vantor-notes.txt, read and
// rewritten by the program's own notes code (page_bindings.h), so that "Download
// notes" gives the file `vantor note` and the report read, and "Open notes" takes one.
import { download, el, say } from "./dom.js";
import { queryInstance, whenKept } from "./kept.js";
import { callProgram } from "./program.js";
import { current } from "./state.js";

const notesFileName = "vantor-notes.txt";
const restMs = 400;  // the pointer rests this long on a sector before the notes follow it
let sector = null;   // { x, y } whose notes are shown
let empire = null;   // whose notes: the shown turn's empire, once known
let restTimer = 0;
let pending = null;  // the sector the pointer is on, not yet rested on

const storageKey = (n) => "vantor.notes." + n;

function notesText() {
  try {
    return localStorage.getItem(storageKey(empire)) || "";
  } catch (e) {
    return "";
  }
}
function keepNotes(text) {
  try {
    localStorage.setItem(storageKey(empire), text);
    return true;
  } catch (e) {
    say("The browser did not keep the notes: " + e.message);
    return false;
  }
}

// The program's answer on the notes; the instance that runs nothing answers.
async function ask(name, args) {
  const m = await queryInstance();
  return callProgram(m, name, [notesText(), ...args], { returns: "json" });
}

function result(text) {
  el("notes-result").textContent = text;
}

// A change answered with the new file text, or the reason it makes no note.
async function change(name, args) {
  const answer = await ask(name, args);
  if (!answer) return false;
  if (answer.problem !== undefined) {
    result("No note: " + answer.problem + ".");
    return false;
  }
  if (!keepNotes(answer.notes)) return false;
  result("");
  await showNotes();
  return true;
}

function noteItem(n) {
  const item = document.createElement("li");
  const text = document.createElement("span");
  text.textContent = n.text;
  const edit = button("Edit", "Edit note " + n.number, () => editItem(item, n));
  const remove = button("Remove", "Remove note " + n.number, () => change("vantor_note_remove", [n.number]));
  item.append(text, " ", edit, " ", remove);
  return item;
}
function button(label, name, act) {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = label;
  b.setAttribute("aria-label", name);
  b.addEventListener("click", act);
  return b;
}
function editItem(item, n) {
  const form = document.createElement("form");
  const input = document.createElement("input");
  input.type = "text";
  input.value = n.text;
  input.setAttribute("aria-label", "Text of note " + n.number);
  const save = document.createElement("button");
  save.type = "submit";
  save.textContent = "Save";
  form.append(input, save, button("Cancel", "Cancel the edit", () => showNotes()));
  form.addEventListener("submit", (e) => {
    e.preventDefault();
    change("vantor_note_edit", [n.number, input.value]);
  });
  item.replaceChildren(form);
  input.focus();
}

async function showNotes() {
  const list = el("note-list");
  // Disabled, not hidden: the side column keeps its size, so the picture never moves
  // under the hand when the notes follow the pointer.
  const off = !sector || empire === null;
  for (const c of el("note-form").elements) c.disabled = off;
  if (!sector || empire === null) {
    el("notes-sector").textContent = "No sector yet.";
    list.replaceChildren();
    return;
  }
  const at = sector;
  const answer = await ask("vantor_sector_notes", [at.x, at.y]);
  if (!answer || at !== sector) return;
  el("notes-sector").textContent = "Notes on sector (" + at.x + "," + at.y + ")" + (answer.notes.length ? ":" : ": none.");
  list.replaceChildren(...answer.notes.map(noteItem));
}

// The inspector's sector: the notes follow it once the pointer rests there, and not
// while the player writes one.
export function sectorShown(answer) {
  if (!answer || answer.x === null) return;
  if (sector && sector.x === answer.x && sector.y === answer.y) {
    pending = null;
    clearTimeout(restTimer);
    return;
  }
  if (pending && pending.x === answer.x && pending.y === answer.y) return;
  pending = { x: answer.x, y: answer.y };
  clearTimeout(restTimer);
  restTimer = setTimeout(() => {
    if (el("notes").contains(document.activeElement)) return;
    sector = pending;
    pending = null;
    showNotes();
  }, restMs);
}

export function resetNotes() {
  sector = null;
  empire = null;  // until the new turn's is known
  pending = null;
  clearTimeout(restTimer);
  result("");
  showNotes();
}

whenKept((t) => {
  if (t !== current.turn) return;
  empire = t.identity.empire || 0;
  showNotes();
});

el("note-form").addEventListener("submit", async (e) => {
  e.preventDefault();
  if (!sector) return;
  if (await change("vantor_note_add", [sector.x, sector.y, el("note-text").value])) el("note-text").value = "";
});
el("download-notes").addEventListener("click", () => {
  if (empire === null) {
    say("No turn has started yet: wait for the demo turn, or open a turn.");
    return;
  }
  download(notesFileName, new Blob([notesText()], { type: "text/plain;charset=utf-8" }));
});
el("open-notes-button").addEventListener("click", () => el("open-notes").click());
el("open-notes").addEventListener("change", async (e) => {
  const file = e.target.files[0];
  e.target.value = "";
  if (!file || empire === null) return;
  const text = new TextDecoder("utf-8").decode(await file.arrayBuffer());
  if (!keepNotes(text)) return;
  const answer = await ask("vantor_sector_notes", [0, 0]);
  const unread = answer ? answer.unread : [];
  result(unread.length ? file.name + ": kept as they are, lines the notes cannot read: " +
                         unread.map((u) => u.line + " (" + u.why + ")").join(", ") + "."
                       : "Notes opened from " + file.name + ".");
  await showNotes();
});
