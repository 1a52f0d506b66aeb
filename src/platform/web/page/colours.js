// ---- beside the picture: the colour sets ----
//
// A colour set replaces the colours kept for this turn, and the turn starts again with it.
import { el, say } from "./dom.js";
import { startRun } from "./run.js";
import { current } from "./state.js";
import { forgetStored, store, storageKey, storeText, storedText } from "./storage.js";

// The list shows the set the turn runs with; none once its colours are its own
// or the player's.
export function showColourSet(turn) {
  const select = el("color-set");
  const name = turn && storedText(storageKey.colorSet(turn.key));
  select.value = name && [...select.options].some((o) => o.value === name) ? name : "";
}

// The player saved colours of their own: they are no longer the set's.
export function leftColourSet(turn) {
  forgetStored(storageKey.colorSet(turn.key));
  showColourSet(turn);
}

el("color-set").addEventListener("change", async (e) => {
  const select = e.target, name = select.value, label = select.selectedOptions[0].textContent;
  if (!name || !current.turn) {
    showColourSet(current.turn);
    return;
  }
  let bytes = null;
  try {
    const response = await fetch("color-sets/" + name + "/colors.cfg");
    if (response.ok) bytes = new Uint8Array(await response.arrayBuffer());
  } catch (err) {
    bytes = null;
  }
  if (!bytes) {
    say("The " + label + " colour set could not be loaded.");
    showColourSet(current.turn);
    return;
  }
  const turn = current.turn;
  store(storageKey.colors(turn.key), bytes);
  storeText(storageKey.colorSet(turn.key), name);
  turn.forgotten = false;
  startRun(turn);
  say("This turn now runs with the " + label + " colour set; \u201cForget saved colours\u201d goes back to its own.");
});
