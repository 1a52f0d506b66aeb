// The page's elements and its few ways of speaking to the player.

export const width = 640, height = 480;

export const el = (id) => document.getElementById(id);
export const stage = el("stage"), picture = el("picture");
export const frameCanvas = el("frame"), arrowCanvas = el("arrow");
export const frameContext = frameCanvas.getContext("2d");
export const arrowContext = arrowCanvas.getContext("2d");
export const textScreen = el("text-screen"), consoleText = el("console");

// fn once the browser has drawn the frame it draws next (a message sent from the
// frame's animation callback arrives once that frame is drawn).
export function afterPaint(fn) {
  requestAnimationFrame(() => {
    const after = new MessageChannel();
    after.port1.onmessage = () => fn();
    after.port2.postMessage(0);
  });
}

export function say(text) {
  el("message").textContent = text;
}

export function download(name, blob) {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}
