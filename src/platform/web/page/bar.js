// ---- the bar ----
import { download, el, frameCanvas, say, stage } from "./dom.js";
import { readColorsFile, startRun } from "./run.js";
import { current } from "./state.js";
import { storageKey, stored } from "./storage.js";
import { folderOf, forgetColours, turnOf } from "./turn.js";

async function openFiles(fileList, folder) {
  let t;
  try {
    t = await turnOf(fileList, folder);
  } catch (e) {
    say("The files could not be read: " + e.message);
    return;
  }
  if (!t) {
    say("None of those is a turn file: VANTOR reads empire.txt, report.txt, planet.txt and colors.cfg.");
    return;
  }
  await startRun(t);
}

el("open-turn").addEventListener("click", () => el("open-files").click());
el("open-dir").addEventListener("click", () => el("open-folder").click());
for (const id of ["open-files", "open-folder"]) {
  el(id).addEventListener("change", (e) => {
    const files = [...e.target.files];
    openFiles(files, folderOf(files));
    e.target.value = "";
  });
}
el("start-again").addEventListener("click", () => startRun(current.turn));
el("forget-colors").addEventListener("click", () => {
  forgetColours(current.turn);
  current.turn.forgotten = true;
  startRun(current.turn);
});
el("download-colors").addEventListener("click", () => {
  const turn = current.turn, run = current.run;
  if (!turn) {
    say("No turn has started yet: wait for the demo turn, or open a turn.");
    return;
  }
  const bytes = (run && run.module && readColorsFile(run.module)) || stored(storageKey.colors(turn.key));
  if (!bytes) {
    say("This turn has no colors.cfg yet.");
    return;
  }
  download("colors.cfg", new Blob([bytes], { type: "application/octet-stream" }));
});
el("screenshot").addEventListener("click", () => {
  const d = new Date(), two = (n) => String(n).padStart(2, "0");
  const name = "vantor-" + d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + "-" +
               two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + ".png";
  frameCanvas.toBlob((blob) => download(name, blob), "image/png");
});

el("full-screen").addEventListener("click", () => {
  if (stage.requestFullscreen) stage.requestFullscreen().catch((e) => say("No full screen here: " + e.message));
});
el("full-screen").hidden = !document.fullscreenEnabled;

// Files or a folder dropped anywhere on the page.
let dragDepth = 0;
document.addEventListener("dragenter", (e) => {
  e.preventDefault();
  if (++dragDepth === 1) el("drop-hint").hidden = false;
});
document.addEventListener("dragleave", () => {
  if (--dragDepth <= 0) {
    dragDepth = 0;
    el("drop-hint").hidden = true;
  }
});
document.addEventListener("dragover", (e) => e.preventDefault());
document.addEventListener("drop", async (e) => {
  e.preventDefault();
  dragDepth = 0;
  el("drop-hint").hidden = true;
  const dropped = await droppedFiles(e.dataTransfer);
  openFiles(dropped.files, dropped.folder);
});

// A dropped folder gives its own files (one level: a turn is one folder), and
// its name.
async function droppedFiles(transfer) {
  const entries = [...transfer.items].map((i) => i.webkitGetAsEntry && i.webkitGetAsEntry()).filter(Boolean);
  if (!entries.some((en) => en.isDirectory)) return { files: [...transfer.files], folder: null };
  const folders = entries.filter((en) => en.isDirectory);
  const files = [];
  const fileOf = (entry) => new Promise((ok) => entry.file(ok, () => ok(null)));
  for (const entry of entries) {
    if (entry.isFile) files.push(await fileOf(entry));
    if (!entry.isDirectory) continue;
    const reader = entry.createReader();
    for (;;) {
      const batch = await new Promise((ok) => reader.readEntries(ok, () => ok([])));
      if (!batch.length) break;
      for (const child of batch) if (child.isFile) files.push(await fileOf(child));
    }
  }
  return { files: files.filter(Boolean), folder: folders.length === 1 ? folders[0].name : null };
}
