// ---- beside the picture: the colour sets ----
//
// A colour set replaces the colours kept for this turn, and the turn starts again with it.
import { el, say } from "./dom.js";
import { startRun } from "./run.js";
import { current } from "./state.js";
import { store, storageKey } from "./storage.js";

el("color-set").addEventListener("change", async (e) => {
  const select = e.target, name = select.value, label = select.selectedOptions[0].textContent;
  select.value = "";
  if (!name || !current.turn) return;
  let bytes = null;
  try {
    const response = await fetch("color-sets/" + name + "/colors.cfg");
    if (response.ok) bytes = new Uint8Array(await response.arrayBuffer());
  } catch (err) {
    bytes = null;
  }
  if (!bytes) {
    say("The " + label + " colour set could not be loaded.");
    return;
  }
  const turn = current.turn;
  store(storageKey.colors(turn.key), bytes);
  turn.forgotten = false;
  startRun(turn);
  say("This turn now runs with the " + label + " colour set; \u201cForget saved colours\u201d goes back to its own.");
});
