// What the page's modules share: the turn shown, the run of the program on it, and
// the counts the browser test reads.

export const current = {
  turn: null,  // the turn shown (turn.js)
  run: null,   // the run of the program on it, each run with its own instance (run.js)
};

export const counts = { firstFrameMs: null, frames: 0 };

// The instance now running, while it can answer (between two of its polls): else null.
export function runningInstance() {
  const r = current.run;
  return r && !r.ended && r.opened ? r.module : null;
}
