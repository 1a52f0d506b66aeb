// ---- the game: the kept turns of the shown turn's empire ----
//
// Their standings, drawn by the program as the report draws them (vantor_standings on
// the standings kept beside the turns), and a slider that starts the program on the
// kept turn chosen, as a turn opened from disk is started.
import { el, say } from "./dom.js";
import { keptFiles, keptStandingsOfEmpire, queryInstance, whenKept, writeTurn, yearOf } from "./kept.js";
import { callProgram, extrasInstance } from "./program.js";
import { startRun } from "./run.js";
import { sectionShown, toggleSection } from "./side.js";
import { current } from "./state.js";
import { turnOf } from "./turn.js";

const gameDir = "/game";  // the newest kept turn's colors.cfg, which colours the charts
let turns = [];  // the kept turns of the slider, oldest first
// What the browser test reads: the time from the kept turns asked for to the charts
// laid out, and its parts: reading them from the browser, writing them for the program,
// its answer, the page's drawing; and to the charts painted, a frame later.
export const gameCounts = { drawnMs: null, paintedMs: null, turns: 0, keptMs: null, writeMs: null, programMs: null,
                            pageMs: null };

function writeColours(m, newest) {
  const colours = newest && newest.colors instanceof Uint8Array ? [{ name: "colors.cfg", bytes: newest.colors }] : [];
  writeTurn(m, gameDir, colours);
}

// A kept turn by its year and name: turns of one year (a turn and an ally's merged
// into it) are told apart.
const turnSaid = (k) => yearOf(k) + " (" + k.label + ")";

function showSlider(shownKey) {
  const slider = el("game-turn");
  slider.max = String(Math.max(0, turns.length - 1));
  slider.disabled = turns.length < 2;
  const at = Math.max(0, turns.findIndex((k) => k.key === shownKey));
  slider.value = String(at);
  const said = turns.length ? turnSaid(turns[at]) : "no kept turn";
  slider.setAttribute("aria-valuetext", said);
  el("game-turn-shown").textContent = said;
}

// The program's own markup: SVG charts, no script, each with its table of numbers in a
// closed <details>. A closed table is neither shown nor read out, and a long game's
// tables cost the view a fifth of its time, so each comes in when its <details> opens.
// (The markup's text is escaped: no "</table>" stands in it but the tables' own.)
function showCharts(charts, html) {
  const tables = [];
  charts.innerHTML = html.replace(/(<details><summary>The numbers<\/summary>)(<table[\s\S]*?<\/table>)/g,
                                  (all, summary, table) => {
                                    tables.push(table);
                                    return summary;
                                  });
  charts.querySelectorAll("details").forEach((details, i) => {
    details.addEventListener("toggle", () => {
      if (details.open && !details.querySelector("table")) details.insertAdjacentHTML("beforeend", tables[i]);
    });
  });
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
  gameCounts.paintedMs = null;
  // The standings kept are made, where missing, by the program's own instance; the
  // charts are drawn by the extras.
  const kept = await keptStandingsOfEmpire(await queryInstance(), t.identity.empire);
  const m = await extrasInstance().catch(() => null);
  if (t !== current.turn) return;
  if (!m) {
    charts.textContent = "The standings could not be loaded: the page needs the network once for them.";
    return;
  }
  const read = performance.now();
  writeColours(m, kept[kept.length - 1]);
  const records = kept.map((k) => (typeof k.records === "string" ? k.records : "")).join("");
  const written = performance.now();
  const html = callProgram(m, "vantor_standings", [records, gameDir], { returns: "text" });
  const answered = performance.now();
  turns = kept;
  showSlider(t.keptKey);
  el("game-title").textContent = "Game of empire #" + t.identity.empire + ": " + kept.length +
    (kept.length === 1 ? " kept turn" : " kept turns");
  if (!html) charts.textContent = "The kept turns state no standings.";
  else showCharts(charts, html);
  charts.getBoundingClientRect();  // laid out: drawn
  const drawn = performance.now();
  Object.assign(gameCounts, { drawnMs: drawn - from, turns: kept.length, keptMs: read - from,
                              writeMs: written - read, programMs: answered - written, pageMs: drawn - answered });
  // A task after the next frame's callbacks runs once that frame is painted.
  requestAnimationFrame(() => setTimeout(() => { gameCounts.paintedMs = performance.now() - from; }));
}

async function startKept(k) {
  const files = await keptFiles(k.key);
  const t = files && (await turnOf(files.map((f) => new File([f.bytes], f.name)), k.label));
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
  // Closed, the charts go: shown again, the old ones would be laid out once more
  // before the new ones come.
  else el("game-charts").replaceChildren();
});
el("game-turn").addEventListener("change", () => {
  const k = turns[Number(el("game-turn").value)];
  if (k) startKept(k);
});
el("game-turn").addEventListener("input", () => {
  const k = turns[Number(el("game-turn").value)];
  el("game-turn-shown").textContent = k ? turnSaid(k) : "";
});
