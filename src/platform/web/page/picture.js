// ---- the picture ----
import { consoleText, el, frameCanvas, height, picture, stage, textScreen, width } from "./dom.js";
import { callProgram } from "./program.js";
import { current } from "./state.js";

// The program places the picture in the stage's device pixels (page_place): a
// whole scale where one fills the stage well, else the exact fit, drawn pixelated;
// centred. The canvas keeps its 640 x 480 pixels; only its size on the page
// changes. Nothing is shown before it runs.
export function layout() {
  const module = current.run && current.run.module;
  if (!module) return;
  const ratio = window.devicePixelRatio || 1;
  const place = callProgram(module, "vantor_letterbox",
                            [Math.floor(stage.clientWidth * ratio), Math.floor(stage.clientHeight * ratio)], { returns: "json" });
  if (!place) return;
  picture.style.width = place.width / ratio + "px";
  picture.style.height = place.height / ratio + "px";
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
  const buttons = buttonsOf(e);
  if (buttons !== run.buttons) {
    run.buttons = buttons;
    run.hand(2, p.x, p.y, buttons);
  }
}

// The buttons a pointer event holds, as the program takes them: with "Right click"
// on, the left button is the right one; a finger's press, once it is known to be
// long, is the right button too.
const rightClick = el("right-click");
function buttonsOf(e) {
  let buttons = e.buttons & 7;
  if (touch.long && buttons & 1) buttons = (buttons & ~1) | 2;
  if (rightClick.getAttribute("aria-pressed") === "true" && buttons & 1) buttons = (buttons & ~1) | 2;
  return buttons;
}

// A finger: its press is held back until it is known what it is. Lifted soon, a
// left click; held still for longPressMs, a right press; moved away first, a left
// press that drags. A second finger is the browser's (pinch zoom).
const longPressMs = 500, stillPx = 10;
const touch = { id: null, down: null, timer: 0, long: false, pressed: false };
function pressTouch(e) {
  clearTimeout(touch.timer);
  touch.timer = 0;
  touch.pressed = true;
  handEvent(e);
}
function touchDown(e) {
  if (touch.id !== null) return;  // a second finger: pinch
  Object.assign(touch, { id: e.pointerId, down: { x: e.clientX, y: e.clientY }, long: false, pressed: false });
  const at = { clientX: e.clientX, clientY: e.clientY, buttons: 0 };
  handEvent(at);  // the pointer goes there first, as the hand's arrow would
  touch.timer = setTimeout(() => {
    touch.long = true;
    pressTouch({ clientX: at.clientX, clientY: at.clientY, buttons: 1 });
  }, longPressMs);
}
function touchMove(e) {
  if (e.pointerId !== touch.id) return;
  if (!touch.pressed) {
    if (Math.hypot(e.clientX - touch.down.x, e.clientY - touch.down.y) < stillPx) return;
    pressTouch({ clientX: touch.down.x, clientY: touch.down.y, buttons: 1 });
  }
  handEvent(e);
}
function touchUp(e) {
  if (e.pointerId !== touch.id) return;
  if (!touch.pressed) pressTouch({ clientX: touch.down.x, clientY: touch.down.y, buttons: 1 });
  handEvent({ clientX: e.clientX, clientY: e.clientY, buttons: 0 });
  touch.id = null;
  touch.long = false;
}

stage.addEventListener("pointerdown", (e) => {
  if (!textScreen.hidden) return;
  e.preventDefault();
  // A click on the picture gives it the keys.
  if (document.activeElement !== stage) stage.focus({ preventScroll: true });
  if (e.pointerType === "touch") {
    touchDown(e);
    return;
  }
  stage.setPointerCapture(e.pointerId);
  handEvent(e);
});
stage.addEventListener("pointermove", (e) => (e.pointerType === "touch" ? touchMove(e) : handEvent(e)));
stage.addEventListener("pointerup", (e) => (e.pointerType === "touch" ? touchUp(e) : handEvent(e)));
rightClick.addEventListener("click", () => {
  rightClick.setAttribute("aria-pressed", String(rightClick.getAttribute("aria-pressed") !== "true"));
});
stage.addEventListener("pointercancel", (e) => {
  if (e.pointerId === touch.id) {
    clearTimeout(touch.timer);
    touch.id = null;
    touch.long = false;
  }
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
