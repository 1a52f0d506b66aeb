// ---- bytes and storage ----
import { say } from "./dom.js";

export const storageKey = {
  colors: (turn) => "vantor.colors." + turn,
  lastColors: "vantor.colors.last",  // of the last turn of the player's own opened
  speed: "vantor.mouse-speed",
  colorSet: (turn) => "vantor.color-set." + turn,  // the name of the set those colours are
};

function toBase64(bytes) {
  let s = "";
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(s);
}
function fromBase64(text) {
  const s = atob(text), bytes = new Uint8Array(s.length);
  for (let i = 0; i < s.length; ++i) bytes[i] = s.charCodeAt(i);
  return bytes;
}
export function sameBytes(a, b) {
  if (!a || !b || a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}
// Storage can be full or switched off; the program runs on without it.
export function stored(key) {
  try {
    const v = localStorage.getItem(key);
    return v === null ? null : fromBase64(v);
  } catch (e) {
    return null;
  }
}
export function store(key, bytes) {
  try {
    localStorage.setItem(key, toBase64(bytes));
  } catch (e) {
    say("The browser did not keep the colours: " + e.message);
  }
}
// Colours kept under a turn's old key come along to its new one.
export function moveStored(from, to) {
  try {
    const v = localStorage.getItem(from);
    if (v !== null && localStorage.getItem(to) === null) localStorage.setItem(to, v);
    localStorage.removeItem(from);
  } catch (e) {
    // storage switched off: nothing was kept
  }
}
// A short text kept as it is (a colour set's name), or null.
export function storedText(key) {
  try {
    return localStorage.getItem(key);
  } catch (e) {
    return null;
  }
}
export function storeText(key, text) {
  try {
    localStorage.setItem(key, text);
  } catch (e) {
    // storage switched off: the list just shows no set
  }
}
export function forgetStored(key) {
  try {
    localStorage.removeItem(key);
  } catch (e) {
    // nothing kept, nothing to forget
  }
}
// A turn is known by its empire.txt: the same listing, the same saved colours.
export function turnKeyOf(bytes) {
  let h = 0x811c9dc5;
  for (let i = 0; i < bytes.length; ++i) h = Math.imul(h ^ bytes[i], 0x01000193);
  return (h >>> 0).toString(16).padStart(8, "0") + "-" + bytes.length;
}
