// ---- the picture ----
import { consoleText, el, frameCanvas, height, picture, stage, textScreen, width } from "./dom.js";
import { callProgram } from "./program.js";
import { current } from "./state.js";

// The program places the picture in the stage's device pixels, as in its
// window: a whole scale, centred. Nothing is shown before it runs.
export function layout() {
  const module = current.run && current.run.module;
  if (!module) return;
  const ratio = window.devicePixelRatio || 1;
  const place = callProgram(module, "vantor_letterbox",
                            [Math.floor(stage.clientWidth * ratio), Math.floor(stage.clientHeight * ratio)], { returns: "json" });
  if (!place) return;
  picture.style.width = (width * place.scale) / ratio + "px";
  picture.style.height = (height * place.scale) / ratio + "px";
  picture.style.left = place.x / ratio + "px";
  picture.style.top = place.y / ratio + "px";
}

export function showPicture() {
  textScreen.hidden = true;
  stage.classList.add("running");
}

export function showTextScreen(lines) {
  stage.classList.remove("running");
  while (lines.length && lines[lines.length - 1] === "") lines.pop();
  consoleText.textContent = lines.join("\n");
  textScreen.hidden = false;
  el("start-again").focus();
}

// Lays box over the cell box of sector (x, y), by the program's map geometry, in
// hundredths of the picture so it follows the canvas at every scale.
export function placeOutline(box, x, y, g) {
  const px = g.cw * x + g.xoff, py = 479 - (g.ch * y + g.yoff);
  const hw = g.cw >> 1, hh = g.ch >> 1;
  box.style.left = ((px - hw) / width) * 100 + "%";
  box.style.top = ((py - hh) / height) * 100 + "%";
  box.style.width = ((2 * hw + 1) / width) * 100 + "%";
  box.style.height = ((2 * hh + 1) / height) * 100 + "%";
  box.hidden = false;
}

// Where the hand is on the picture, in screen pixels; over the letterbox, off
// the screen, which the program takes as its nearest edge.
function screenPoint(e) {
  const box = frameCanvas.getBoundingClientRect();
  return { x: Math.floor(((e.clientX - box.left) / box.width) * width),
           y: Math.floor(((e.clientY - box.top) / box.height) * height) };
}

// A move only when the hand reached another pixel: a press alone leaves the
// pointer where the program may have put it.
function handEvent(e) {
  const run = current.run;
  if (!run || !textScreen.hidden) return;
  const p = screenPoint(e);
  if (!run.handAt || run.handAt.x !== p.x || run.handAt.y !== p.y) {
    run.handAt = p;
    run.hand(1, p.x, p.y, 0);
  }
  const buttons = e.buttons & 7;
  if (buttons !== run.buttons) {
    run.buttons = buttons;
    run.hand(2, p.x, p.y, buttons);
  }
}

stage.addEventListener("pointerdown", (e) => {
  if (!textScreen.hidden) return;
  e.preventDefault();
  // A click on the picture gives it the keys.
  if (document.activeElement !== stage) stage.focus({ preventScroll: true });
  stage.setPointerCapture(e.pointerId);
  handEvent(e);
});
stage.addEventListener("pointermove", handEvent);
stage.addEventListener("pointerup", handEvent);
stage.addEventListener("pointercancel", (e) => {
  const run = current.run;
  if (run && run.buttons) {
    run.buttons = 0;
    const p = screenPoint(e);
    run.hand(2, p.x, p.y, 0);
  }
});
stage.addEventListener("contextmenu", (e) => e.preventDefault());
// Buttons held when the page loses the focus are let go, as the hand has left.
window.addEventListener("blur", () => {
  const run = current.run;
  if (run && run.buttons) {
    run.buttons = 0;
    const at = run.handAt || { x: 0, y: 0 };
    run.hand(2, at.x, at.y, 0);
  }
});
window.addEventListener("resize", layout);
// The bar can grow (a message that wraps it), and the side column come and go,
// and shrink the stage without the window changing.
new ResizeObserver(() => layout()).observe(stage);
