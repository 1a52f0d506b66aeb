// ---- the side column: the inspector, the changes and the kept turns ----
//
// Each is a section of the one column beside the picture, shown or hidden on its
// own; the column shows while one of them does, and the stage gives it its room.
// A button that shows and hides a section names it in aria-controls, says whether
// it shows in aria-expanded, and where its words change, holds them in
// data-when-shown and data-when-hidden.
import { el } from "./dom.js";

const side = el("side");

export function showSection(id, shown) {
  el(id).hidden = !shown;
  for (const button of document.querySelectorAll(`[aria-controls="${id}"]`)) {
    button.setAttribute("aria-expanded", String(shown));
    if (button.dataset.whenShown) button.textContent = shown ? button.dataset.whenShown : button.dataset.whenHidden;
  }
  side.hidden = [...side.children].every((section) => section.hidden);
}

export function toggleSection(id) {
  showSection(id, el(id).hidden);
}

export function sectionShown(id) {
  return !el(id).hidden;
}
