// ---- one run of the program ----
//
// One instance of the program runs on the turn shown at a time; a turn opened
// again, or another, gets a new one. The instance calls the page through its
// vantorPage, the Run (web_backend.cpp's EM_JS functions).
import { afterPaint, arrowContext, el, frameContext, height, say, textScreen, width } from "./dom.js";
import { leftColourSet, showColourSet } from "./colours.js";
import { keepAndCompare } from "./kept.js";
import { inspectLater, resetInspector } from "./inspector.js";
import { layout, showPicture, showTextScreen } from "./picture.js";
import { callProgram, compileProgram, createInstance } from "./program.js";
import { counts, current, noteFirstFrame } from "./state.js";
import { sameBytes, store, storageKey, stored } from "./storage.js";
import { filesToWrite, keepAsLast } from "./turn.js";

export const turnDir = "/turn";
const speedFile = "/home/web_user/.config/vantor/mouse-speed";

class Run {
  constructor(t) {
    this.turn = t;
    this.input = [];
    this.buttons = 0;
    this.handAt = null;  // the last pixel the hand was seen on
    this.pending = null;  // the program's wake-up while it rests
    this.timer = 0;
    this.settled = false;
    this.ended = false;
    this.status = null;
    this.text = [];
    this.opened = false;
    this.arrowAt = null;
    this.pointerAt = null;
    this.inspecting = false;
    this.kept = { colors: null, speed: null };
    this.lastCheck = 0;
    this.polls = 0;
    this.lastPress = 0;  // the buttons of the last press given to the program
    this.yields = new MessageChannel();
    this.yields.port1.onmessage = () => this.wake();
  }

  // -- called by the program (web_backend.cpp) --

  open(arrowPixels, arrowWidth, arrowHeight) {
    el("loading").hidden = true;
    this.arrow = makeArrow(arrowPixels, arrowWidth, arrowHeight);
    this.opened = true;
    layout();
    showPicture();
  }
  close() {
    this.opened = false;
    clearArrow(this);
  }
  present(frame, x, y, visible) {
    if (this.ended || this !== current.run) return;
    if (frame) {
      // The program's pixels, bytes R, G, B, A, in its memory: drawn before it runs on.
      frameContext.putImageData(new ImageData(frame, width, height), 0, 0);
      if (counts.frames === 0) noteFirstFrame();
      ++counts.frames;
    }
    clearArrow(this);
    if (visible) {
      arrowContext.drawImage(this.arrow, x, y);
      this.arrowAt = { x, y };
    }
    this.pointerAt = { x, y };
    inspectLater(this);
  }
  peekInput() {
    return this.input.length ? this.input[0] : null;
  }
  takeInput() {
    this.input.shift();
  }
  wait(ms, settled, wakeUp) {
    ++this.polls;
    this.settled = settled;
    this.pending = wakeUp;
    if (ms === 0) {
      this.yields.port2.postMessage(0);
      return;
    }
    if (settled) this.keepSavedFiles(false);
    this.timer = setTimeout(() => this.wake(), ms);
  }

  // -- the page's side --

  // A run given up for another: it is never woken again.
  stop() {
    this.ended = true;
    clearTimeout(this.timer);
    this.yields.port1.close();
  }

  wake() {
    if (this.ended || this !== current.run || !this.pending) return;
    clearTimeout(this.timer);
    const wakeUp = this.pending;
    this.pending = null;
    wakeUp();
  }
  hand(kind, x, y, buttons) {
    if (this.ended || !this.opened) return;
    this.input.push({ kind, x, y, buttons });
    if (kind === 2 && buttons) this.lastPress = buttons;
    this.settled = false;
    this.wake();
  }
  // What the program wrote that the player keeps: colors.cfg (for this turn)
  // and the mouse speed (for every turn).
  keepSavedFiles(now) {
    const t = performance.now();
    if (!now && t - this.lastCheck < 500) return;
    this.lastCheck = t;
    const colors = readColorsFile(this.module);
    if (colors && !sameBytes(colors, this.kept.colors)) {
      if (this.kept.colors) {
        store(storageKey.colors(this.turn.key), colors);
        leftColourSet(this.turn);
        keepAsLast(this.turn, colors);
        el("forget-colors").hidden = false;
      }
      this.kept.colors = colors;
    }
    const speed = readFile(this.module, speedFile);
    if (speed && !sameBytes(speed, this.kept.speed)) {
      if (this.kept.speed) store(storageKey.speed, speed);
      this.kept.speed = speed;
    }
  }
  // The files as the run began, so only what the program itself writes is kept.
  noteStartingFiles() {
    this.kept.colors = readColorsFile(this.module) || new Uint8Array(0);
    this.kept.speed = readFile(this.module, speedFile) || new Uint8Array(0);
  }
  finish(status) {
    if (this.ended) return;
    this.keepSavedFiles(true);
    this.flushConsole();
    this.stop();
    this.status = status;
    showTextScreen(this.text);
  }
  // The console holds back an unfinished line, such as the clear the program
  // ends with; closing it at the end hands that over too.
  flushConsole() {
    try {
      const out = this.module && this.module.FS.getStream(1);
      if (out) this.module.FS.close(out);
    } catch (e) {
      // nothing held back
    }
  }
  print(line) {
    // The console's own control sequences: a clear, and colour resets.
    const clears = line.split("\x1b[2J");
    if (clears.length > 1) {
      this.text = [];
      line = clears[clears.length - 1];
    }
    this.text.push(line.replace(/\x1b\[[0-9;]*[A-Za-z]/g, ""));
  }
}

function readFile(module, path) {
  try {
    return module.FS.readFile(path);
  } catch (e) {
    return null;
  }
}
export function readColorsFile(module) {
  try {
    const name = module.FS.readdir(turnDir).find((n) => n.toLowerCase() === "colors.cfg");
    return name ? module.FS.readFile(turnDir + "/" + name) : null;
  } catch (e) {
    return null;
  }
}

// The arrow's pixels come from the program, bytes R, G, B, A.
function makeArrow(pixels, w, h) {
  const c = document.createElement("canvas");
  c.width = w;
  c.height = h;
  c.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(pixels), w, h), 0, 0);
  return c;
}
function clearArrow(r) {
  if (!r.arrowAt) return;
  arrowContext.clearRect(r.arrowAt.x, r.arrowAt.y, r.arrow.width, r.arrow.height);
  r.arrowAt = null;
}

export async function startRun(t) {
  if (current.run) current.run.stop();
  const r = new Run(t);
  current.run = r;
  current.turn = t;
  el("turn-name").textContent = t.label;
  say("");
  textScreen.hidden = true;
  resetInspector();
  frameContext.clearRect(0, 0, width, height);
  arrowContext.clearRect(0, 0, width, height);
  let program;
  try {
    program = await compileProgram();
  } catch (e) {
    say("VANTOR could not be loaded: " + e.message);
    return;
  }
  const files = await filesToWrite(t);
  if (r !== current.run) return;
  if (t.coloursFrom) say("This turn came without colors.cfg: it starts with " + t.coloursFrom + ".");
  const colours = files.find((f) => f.name.toLowerCase() === "colors.cfg");
  keepAsLast(t, colours && colours.bytes);
  el("forget-colors").hidden = !stored(storageKey.colors(t.key));
  showColourSet(t);
  const speed = stored(storageKey.speed);
  const module = await createInstance(program, {
    vantorPage: r,
    print: (line) => r.print(line),
    preRun: [(m) => {
      r.module = m;
      m.FS.mkdir(turnDir);
      for (const f of files) m.FS.writeFile(turnDir + "/" + f.name, f.bytes);
      if (speed) {
        m.FS.mkdirTree(speedFile.slice(0, speedFile.lastIndexOf("/")));
        m.FS.writeFile(speedFile, speed);
      }
      r.noteStartingFiles();
    }],
    onAbort: (what) => {
      r.print("VANTOR stopped unexpectedly: " + what);
      r.finish(-1);
    },
  });
  if (r !== current.run) return;
  const words = ["vantor", turnDir];
  const running = callProgram(module, "main", [words.length, words], { sleeps: true });
  // Here the program sleeps for the first time, its first frame given: once the
  // browser has drawn it, the turn is kept, and compared, in another instance.
  afterPaint(() => keepAndCompare(t).catch((e) => console.warn("the turn could not be kept: " + e)));
  const status = await running.catch((e) => {
    r.print("VANTOR stopped unexpectedly: " + e);
    return -1;
  });
  r.finish(status);
}

