// ---- "Add an ally's turn": an ally's folder merged into the turn shown ----
//
// By the program's own merge (vantor merge MINE ALLY -o OUT, page_bindings.h) in the
// extras' instance, which runs nothing; the merged turn then starts as any turn opened, and is
// kept among the kept turns.
import { el, say } from "./dom.js";
import { writeTurn } from "./kept.js";
import { callProgram, extrasInstance } from "./program.js";
import { startRun } from "./run.js";
import { current } from "./state.js";
import { folderOf, turnFiles, turnOf } from "./turn.js";

const mineDir = "/mine", allyDir = "/ally", mergedDir = "/merged";

function mergedFiles(m) {
  return m.FS.readdir(mergedDir).filter((n) => turnFiles.includes(n.toLowerCase()))
    .map((n) => new File([m.FS.readFile(mergedDir + "/" + n)], n));
}

async function addAlly(fileList, folder) {
  const mine = current.turn;
  if (!mine) {
    say("No turn has started yet: wait for the demo turn, or open a turn.");
    return;
  }
  const ally = await turnOf(fileList, folder).catch(() => null);
  if (!ally) {
    say("None of those is a turn file: an ally's turn is its folder of empire.txt, report.txt and planet.txt.");
    return;
  }
  const m = await extrasInstance().catch(() => null);
  if (!m) {
    say("The turns could not be merged: the page needs the network once for merging.");
    return;
  }
  writeTurn(m, mineDir, [...mine.files.values()]);
  writeTurn(m, allyDir, [...ally.files.values()]);
  writeTurn(m, mergedDir, []);
  const answer = callProgram(m, "vantor_merge", [mineDir, allyDir, mergedDir], { returns: "json" });
  if (!answer) {
    say("The turns could not be merged.");
    return;
  }
  // The program names its folders; the player knows them by the turns' names.
  const said = answer.said.trim().split("\n").map((line) => line.replace(/^vantor merge: /, "")
    .replaceAll("'" + mineDir + "'", "the turn shown").replaceAll("'" + allyDir + "'", "the ally's turn")).join(" ");
  if (answer.status !== 0) {
    say("The ally's turn was not added: " + said);
    return;
  }
  const merged = await turnOf(mergedFiles(m), mine.label + " + " + ally.label);
  startRun(merged);  // it clears the bar's message as it starts, before its first wait
  say("The ally's turn was added: " + said.replace(/^\S+: /, "").replace(/ \(merge\.csv\)$/, "") + ".");
}

el("add-ally").addEventListener("click", () => el("open-ally").click());
el("open-ally").addEventListener("change", (e) => {
  const files = [...e.target.files];
  e.target.value = "";
  addAlly(files, folderOf(files));
});
