// The page around the program: it loads a turn's files into the program's file
// system, runs one instance of the program on them at a time, draws what the
// instance presents, feeds it the hand, and keeps the colours it saves. Beside the
// picture, one column holds the inspector, the changes since a kept turn and the
// kept turns. This module starts the page; each of the others is one part of it.
import "./ally.js";
import "./bar.js";
import "./colours.js";
import "./keys.js";
import { say } from "./dom.js";
import { gameCounts } from "./game.js";
import { fitInspector, inspectSector } from "./inspector.js";
import { changesShown, whenChangeChosen } from "./kept.js";
import { layout } from "./picture.js";
import { compileProgram } from "./program.js";
import { startRun } from "./run.js";
import { counts, current, firstFrameShown } from "./state.js";
import { demoTurn } from "./turn.js";

// What the browser test reads.
window.vantor = {
  get firstFrameMs() { return counts.firstFrameMs; },
  get frames() { return counts.frames; },
  settled: () => !!current.run && (current.run.ended || (current.run.opened && current.run.settled && current.run.input.length === 0)),
  ended: () => !!current.run && current.run.ended,
  status: () => (current.run ? current.run.status : null),
  polls: () => (current.run ? current.run.polls : 0),
  inputTaken: () => !!current.run && current.run.input.length === 0,
  turnKey: () => (current.turn ? current.turn.key : null),
  lastPress: () => (current.run ? current.run.lastPress : 0),
  pointer: () => (current.run && current.run.pointerAt ? { ...current.run.pointerAt } : null),
  changesShown,
  game: () => ({ ...gameCounts }),
};

// Served, the page keeps its files for offline use (sw.js), once the program's
// first picture is shown (or no demo turn came), so that the worker's copies come
// from the browser's cache and do not hold up the first frame; from disk there is
// no worker, and vantor.html holds its files.
function keepOffline() {
  if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("no offline copy: " + e.message));
}

layout();
fitInspector();
whenChangeChosen(inspectSector);
const loaded = compileProgram();
loaded.catch((e) => say("VANTOR could not be loaded: " + e.message));
firstFrameShown.then(keepOffline);
demoTurn().then((t) => {
  if (t.files.size === 0) {
    loaded.then(keepOffline, () => {});
    say("The demo turn could not be loaded: open this page through a web server (see the README), or open a turn.");
    return;
  }
  return startRun(t);
}, (e) => {
  loaded.then(keepOffline, () => {});
  say("The demo turn could not be loaded (" + e.message + "): open this page through a web server.");
});
