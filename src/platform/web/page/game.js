// ---- the game: the kept turns of the shown turn's empire ----
//
// Their standings, drawn by the program as the report draws them (vantor_standings on
// the kept turns' folders), and a slider that starts the program on the kept turn
// chosen, as a turn opened from disk is started.
import { el, say } from "./dom.js";
import { keptOfEmpire, whenKept, writeTurn, yearOf } from "./kept.js";
import { callProgram, extrasInstance } from "./program.js";
import { startRun } from "./run.js";
import { sectionShown, toggleSection } from "./side.js";
import { current } from "./state.js";
import { turnOf } from "./turn.js";

const gameDir = "/game";
let turns = [];  // the kept turns of the slider, oldest first
// What the browser test reads: the time from the kept turns asked for to the charts
// laid out, and its parts: reading them from the browser, writing them for the program,
// its answer, the page's drawing.
export const gameCounts = { drawnMs: null, turns: 0, keptMs: null, writeMs: null, programMs: null, pageMs: null };

function removeTree(m, path) {
  if (m.FS.isDir(m.FS.stat(path).mode)) {
    for (const name of m.FS.readdir(path)) if (name !== "." && name !== "..") removeTree(m, path + "/" + name);
    m.FS.rmdir(path);
  } else {
    m.FS.unlink(path);
  }
}

// The turns' folders as a history: one subfolder a turn. The standings need only the
// listing, and the newest turn's colours.
function writeGame(m, kept) {
  if (m.FS.analyzePath(gameDir).exists) removeTree(m, gameDir);
  m.FS.mkdir(gameDir);
  kept.forEach((k, i) => {
    const files = k.files.filter((f) => ["empire.txt", "colors.cfg"].includes(f.name.toLowerCase()));
    writeTurn(m, gameDir + "/" + String(i).padStart(4, "0"), files);
  });
}

function showSlider(shownKey) {
  const slider = el("game-turn");
  slider.max = String(Math.max(0, turns.length - 1));
  slider.disabled = turns.length < 2;
  const at = Math.max(0, turns.findIndex((k) => k.key === shownKey));
  slider.value = String(at);
  const said = turns.length ? yearOf(turns[at]) : "no kept turn";
  slider.setAttribute("aria-valuetext", said);
  el("game-turn-shown").textContent = said;
}

async function showGame() {
  const t = current.turn;
  if (!t || !t.identity) return;  // told again once it is known
  const charts = el("game-charts");
  if (!t.identity.empire) {
    turns = [];
    showSlider(null);
    charts.textContent = "This turn does not say its empire: it has no game of kept turns.";
    return;
  }
  const from = performance.now();
  const kept = await keptOfEmpire(t.identity.empire);
  const m = await extrasInstance().catch(() => null);
  if (t !== current.turn) return;
  if (!m) {
    charts.textContent = "The standings could not be loaded: the page needs the network once for them.";
    return;
  }
  const read = performance.now();
  writeGame(m, kept);
  const written = performance.now();
  const answer = callProgram(m, "vantor_standings", [gameDir], { returns: "json" });
  const answered = performance.now();
  turns = kept;
  showSlider(t.keptKey);
  el("game-title").textContent = "Game of empire #" + t.identity.empire + ": " + kept.length +
    (kept.length === 1 ? " kept turn" : " kept turns");
  if (!answer || !answer.html) charts.textContent = "The kept turns state no standings.";
  else charts.innerHTML = answer.html;  // the program's own markup: SVG charts and tables, no script
  charts.getBoundingClientRect();  // laid out: drawn
  const drawn = performance.now();
  Object.assign(gameCounts, { drawnMs: drawn - from, turns: kept.length, keptMs: read - from,
                              writeMs: written - read, programMs: answered - written, pageMs: drawn - answered });
}

async function startKept(k) {
  const t = await turnOf(k.files.map((f) => new File([f.bytes], f.name)), k.label);
  if (!t) {
    say("That kept turn holds no turn files.");
    return;
  }
  await startRun(t);
}

whenKept((t) => {
  if (t === current.turn && sectionShown("game")) showGame();
});
el("show-game").addEventListener("click", () => {
  toggleSection("game");
  if (sectionShown("game")) showGame();
});
el("game-turn").addEventListener("change", () => {
  const k = turns[Number(el("game-turn").value)];
  if (k) startKept(k);
});
el("game-turn").addEventListener("input", () => {
  const k = turns[Number(el("game-turn").value)];
  el("game-turn-shown").textContent = k ? yearOf(k) : "";
});
