// ---- the keyboard as the mouse ----
//
// Arrow keys: the driver's strides (Shift a pixel, Ctrl ten cells); Space and Enter
// the left button, with Shift the right. Only while the screen or nothing has the
// focus, so a button, a field or a list keeps its keys, and never with Alt or Meta.
import { stage, textScreen } from "./dom.js";
import { current } from "./state.js";

const arrowKeys = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

function keysForTheScreen() {
  const a = document.activeElement;
  return !a || a === document.body || a === stage;
}

document.addEventListener("keydown", (e) => {
  const run = current.run;
  if (!run || run.ended || !run.opened || !textScreen.hidden) return;
  if (e.altKey || e.metaKey || !keysForTheScreen()) return;
  const arrow = arrowKeys[e.key];
  if (arrow) {
    if (e.shiftKey && e.ctrlKey) return;
    e.preventDefault();
    run.hand(3, arrow[0], arrow[1], e.shiftKey ? 1 : e.ctrlKey ? 2 : 0);
    return;
  }
  if ((e.key === " " || e.key === "Enter") && !e.ctrlKey) {
    e.preventDefault();
    if (e.repeat || run.buttons) return;  // a held key is one press, as a held button
    run.hand(2, 0, 0, e.shiftKey ? 2 : 1);
    run.hand(2, 0, 0, 0);
  }
});
