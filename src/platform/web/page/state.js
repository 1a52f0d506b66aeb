import { afterPaint } from "./dom.js";

// What the page's modules share: the turn shown, the run of the program on it, and
// the counts the browser test reads.

export const current = {
  turn: null,  // the turn shown (turn.js)
  run: null,   // the run of the program on it, each run with its own instance (run.js)
};

export const counts = { firstFrameMs: null, frames: 0 };

// Settled once the program's first picture is on the screen: what the first frame
// does not need waits for it.
let firstFrameDrawn;
export const firstFrameShown = new Promise((resolve) => { firstFrameDrawn = resolve; });

// The first picture's time, as the player sees it: from the navigation's start to
// the end of the browser's frame that paints it.
export function noteFirstFrame() {
  afterPaint(() => {
    counts.firstFrameMs = performance.now();
    firstFrameDrawn();
  });
}

// The instance now running, while it can answer (between two of its polls): else null.
export function runningInstance() {
  const r = current.run;
  return r && !r.ended && r.opened ? r.module : null;
}
