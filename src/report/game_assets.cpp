/*
 * Holds the stylesheet and the script of the game report's page as two string constants; the
 * script builds its controls in the browser from data attributes on the markup. In the standings,
 * a checkbox runs apply(), which sets the class "off" on the series, brings the status boxes into
 * line and then reruns the charts' readouts. In the timeline, slider, buttons and keys all go
 * through step(), which clamps the index, hides the other turns and has targets() build a map's
 * sector boxes once, at its first showing. Class names, ids and data attributes must therefore
 * agree between markup, style and script.
 */
#include "report/game_report.h"

namespace vantor {

// The sector boxes are absolute inside .tl-map, which is relative, and the script places them in
// percent of a 640 x 480 picture, so they follow the image at any width: pixels 64 to 95 across
// give left 64 / 6.4 = 10% and width 32 / 6.4 = 5%. The line-height of 0 keeps text spacing from
// making the map taller than its image, which would shift those percentages. A chosen sector
// stacks above a hovered one. In print the controls vanish, and hidden turns and switched-off
// series show again, since paper can't be stepped through.
const char game_style[] = R"css(
.chart{max-width:100%;height:auto;display:block}
.chart g.off{display:none}
.chart .guide{stroke:#fff;stroke-dasharray:2 2;pointer-events:none}
.empires-shown{border:1px solid var(--rule);margin:.4rem 0;display:flex;flex-wrap:wrap;gap:.2rem 1rem}
.empires-shown label{white-space:nowrap}
.empires-shown .by-status{flex-basis:100%;display:flex;flex-wrap:wrap;gap:.2rem 1rem;font-weight:bold}
.readout{margin:.2rem 0 .6rem;display:flex;flex-wrap:wrap;gap:.2rem .6rem;align-items:center}
.readout input{width:min(24rem,100%)}
.tl-controls{display:flex;flex-wrap:wrap;align-items:center;gap:.4rem;margin:.4rem 0}
.tl-controls input{width:min(30rem,100%)}
.tl-controls button{font:inherit;min-width:2.75rem;min-height:2.75rem}
.tl-row{display:flex;flex-wrap:wrap;gap:1rem;align-items:flex-start}
.tl-map{position:relative;flex:1 1 560px;max-width:960px;line-height:0;background:#000}
.tl-map img{width:100%;height:auto;image-rendering:pixelated;image-rendering:crisp-edges;display:block}
.tl-none{line-height:1.4;color:#fff;padding:1rem;margin:0}
.tl-changes{flex:1 1 20rem;max-height:40rem;overflow:auto}
.tl-changes h4{margin:.4rem 0 .1rem;font-size:14px}
.tl-changes ul{list-style:none;padding:0;margin:0 0 .4rem;font-family:ui-monospace,"DejaVu Sans Mono",monospace;
 font-size:13px;white-space:pre-wrap}
.tl-changes li[data-s]{cursor:pointer}
.tl-changes li.chosen{background:var(--mark)}
.tl-sector{position:absolute}
.tl-sector:hover{outline:2px solid #ff0;box-shadow:0 0 0 2px #000,inset 0 0 0 2px #000;z-index:2}
.tl-sector.changed{outline:2px dashed #fff;box-shadow:0 0 0 1px #000,inset 0 0 0 1px #000}
.tl-sector.chosen{outline:3px solid #f0f;box-shadow:0 0 0 3px #000,inset 0 0 0 2px #000;z-index:3}
.tl-said{display:block;min-height:1.4em;margin:.2rem 0}
@media print{.tl-controls,.empires-shown,.readout,.tl-said{display:none}.tl-turn[hidden]{display:block}
 .tl-turn{break-inside:avoid}.chart g.off{display:inline}}
)css";

// The game's parts: empires shown or hidden, the charts' readout, the timeline's
// steps. Without it every chart shows every line and the timeline every turn.
const char game_script[] = R"js(
"use strict";
(() => {
const $ = (s, r = document) => r.querySelector(s), $$ = (s, r = document) => Array.from(r.querySelectorAll(s));
const make = (tag, props = {}) => Object.assign(document.createElement(tag), props);
const statusWords = { E: "at war", A: "allied", T: "truce", N: "neutral", D: "destroyed", " ": "you" };
const wordOf = (s) => statusWords[s] || "status " + s;

// ---- standings: show or hide empires, one by one or by status ----
const standings = $("#standings");
if (standings) {
  const empires = new Map();
  for (const g of $$("g.series[data-empire]", standings))
    if (!empires.has(g.dataset.empire))
      empires.set(g.dataset.empire, { name: $("title", g).textContent, status: g.dataset.status });
  const box = make("fieldset", { className: "empires-shown" });
  box.append(make("legend", { textContent: "Empires shown in the charts" }));
  const byStatus = make("div", { className: "by-status" }), boxes = new Map(), statusBoxes = new Map();
  const order = Object.keys(statusWords);
  const statuses = [...new Set([...empires.values()].map((e) => e.status))]
    .sort((a, b) => (order.indexOf(a) + 99 * (order.indexOf(a) < 0)) - (order.indexOf(b) + 99 * (order.indexOf(b) < 0)));
  function apply() {
    for (const g of $$("g.series[data-empire]", standings)) g.classList.toggle("off", !boxes.get(g.dataset.empire).checked);
    for (const [s, b] of statusBoxes) {
      const mine = [...empires].filter(([, e]) => e.status === s).map(([n]) => boxes.get(n).checked);
      b.checked = mine.every(Boolean);
      b.indeterminate = !b.checked && mine.some(Boolean);
    }
    for (const r of readouts) r();
  }
  for (const s of statuses) {
    const count = [...empires.values()].filter((e) => e.status === s).length;
    const b = make("input", { type: "checkbox", checked: true });
    b.dataset.status = s;
    b.addEventListener("change", () => {
      for (const [n, e] of empires) if (e.status === s) boxes.get(n).checked = b.checked;
      apply();
    });
    statusBoxes.set(s, b);
    const label = make("label");
    label.append(b, " " + wordOf(s) + " (" + count + ")");
    byStatus.append(label);
  }
  box.append(byStatus);
  for (const [n, e] of empires) {
    const b = make("input", { type: "checkbox", checked: true });
    b.dataset.empire = n;
    b.addEventListener("change", apply);
    boxes.set(n, b);
    const label = make("label");
    label.append(b, " " + e.name + " (" + n + ")");
    box.append(label);
  }
  const readouts = [];
  if (empires.size) $("h2", standings).after(box);

  // ---- each chart's readout: every line's value at the year under the pointer or the slider ----
  for (const svg of $$("svg.chart", standings)) {
    const first = Number(svg.dataset.first), last = Number(svg.dataset.last);
    const x0 = Number(svg.dataset.x0), x1 = Number(svg.dataset.x1);
    const series = $$("g.series", svg).map((g) => ({ g, name: $("title", g).textContent,
      values: new Map((g.dataset.points || "").split(" ").filter(Boolean).map((p) => p.split(":").map(Number))) }));
    const p = make("p", { className: "readout" });
    const slider = make("input", { type: "range", id: svg.id + "-year", min: first, max: last, step: 1, value: last });
    const label = make("label", { htmlFor: slider.id, textContent: "Year" });
    const out = make("output", { id: svg.id + "-readout" });
    out.htmlFor = slider.id;
    out.setAttribute("aria-live", "polite");
    p.append(label, slider, out);
    svg.after(p);
    const guide = document.createElementNS("http://www.w3.org/2000/svg", "line");
    guide.setAttribute("class", "guide");
    guide.setAttribute("y1", "16");
    guide.setAttribute("y2", String(svg.viewBox.baseVal.height - 36));
    svg.append(guide);
    const xOf = (year) => last === first ? x0 : x0 + (year - first) * (x1 - x0) / (last - first);
    function show() {
      const year = Number(slider.value);
      guide.setAttribute("x1", xOf(year));
      guide.setAttribute("x2", xOf(year));
      out.textContent = year + ": " + series.filter((s) => !s.g.classList.contains("off"))
        .map((s) => s.name + " " + (s.values.has(year) ? s.values.get(year) : "\u2013")).join(", ");
    }
    readouts.push(show);
    slider.addEventListener("input", show);
    svg.addEventListener("pointermove", (e) => {
      const r = svg.getBoundingClientRect(), vx = (e.clientX - r.left) * svg.viewBox.baseVal.width / r.width;
      const year = last === first ? first : Math.round(first + (vx - x0) * (last - first) / (x1 - x0));
      slider.value = Math.max(first, Math.min(last, year));
      show();
    });
    show();
  }
}

// ---- the timeline: one turn shown at a time, stepped by the slider or the arrow keys ----
const timeline = $("#timeline");
const turns = timeline ? $$("article.tl-turn", timeline) : [];
if (turns.length) {
  const bar = make("div", { className: "tl-controls" });
  const slider = make("input", { type: "range", id: "tl-slider", min: 0, max: turns.length - 1, step: 1 });
  const back = make("button", { type: "button", textContent: "\u2190 Before" });
  const on = make("button", { type: "button", textContent: "After \u2192" });
  const said = make("output", { id: "tl-step" });
  said.htmlFor = slider.id;
  said.setAttribute("aria-live", "polite");
  bar.append(make("label", { htmlFor: slider.id, textContent: "Turn" }), slider, back, on, said);
  $("#timeline-hint").after(bar);
  let current = -1;
  function describe(t, s) {
    const [x, y, p = 0, f = 0, b = 0, r = 0] = s.split(",").map(Number), parts = [];
    for (const [n, one, many] of [[p, "planet", "planets"], [f, "fleet", "fleets"], [b, "starbase", "starbases"], [r, "report", "reports"]])
      if (n) parts.push(n + " " + (n === 1 ? one : many));
    const changes = $$(".tl-changes li", t).filter((li) => li.dataset.s === x + "," + y).length;
    if (changes) parts.push(changes + (changes === 1 ? " change" : " changes"));
    return "Sector " + x + "," + y + (parts.length ? ": " + parts.join(", ") : "");
  }
  // The targets of a turn's map, made when the turn is first shown: a box a sector, as the map's cells lie.
  function targets(t) {
    const map = $(".tl-map", t);
    if (map.dataset.made || !$("img", map)) return;
    map.dataset.made = "1";
    const [cw, ch, xoff, yoff] = t.dataset.geo.split(" ").map(Number);
    if (!cw || !ch) return;
    const changed = new Set($$(".tl-changes li[data-s]", t).map((li) => li.dataset.s));
    const cells = new Map(t.dataset.sectors.split(" ").filter(Boolean).map((s) => [s.split(",").slice(0, 2).join(","), s]));
    for (const s of changed) if (!cells.has(s)) cells.set(s, s);
    const said = make("output", { className: "tl-said" });
    said.setAttribute("aria-live", "polite");
    map.after(said);
    const pieces = [];
    for (const [key, s] of cells) {
      const [x, y] = key.split(",").map(Number);
      const px = cw * x + xoff, py = 479 - (ch * y + yoff);
      const left = Math.max(0, px - Math.trunc(cw / 2)), top = Math.max(0, py - Math.trunc(ch / 2));
      const right = Math.min(639, px + Math.trunc(cw / 2)), bottom = Math.min(479, py + Math.trunc(ch / 2));
      if (left > right || top > bottom) continue;
      const box = make("span", { className: "tl-sector" + (changed.has(key) ? " changed" : "") });
      box.dataset.s = key;
      box.title = describe(t, s);
      Object.assign(box.style, { left: left / 6.4 + "%", top: top / 4.8 + "%",
                                 width: (right - left + 1) / 6.4 + "%", height: (bottom - top + 1) / 4.8 + "%" });
      pieces.push(box);
    }
    map.append(...pieces);
    map.addEventListener("mouseover", (e) => { if (e.target.classList.contains("tl-sector")) said.textContent = e.target.title; });
  }
  function choose(t, li) {
    for (const c of $$(".chosen", t)) c.classList.remove("chosen");
    li.classList.add("chosen");
    const box = $$(".tl-sector", t).find((b) => b.dataset.s === li.dataset.s);
    if (box) box.classList.add("chosen");
  }
  for (const t of turns)
    t.addEventListener("click", (e) => {
      const li = e.target.closest && e.target.closest(".tl-changes li[data-s]");
      if (li) choose(t, li);
    });
  function step(i) {
    i = Math.max(0, Math.min(turns.length - 1, i));
    if (i === current) return;
    // The focus in the turn going away goes to the same place in the turn shown.
    const focused = current >= 0 && turns[current].contains(document.activeElement);
    current = i;
    turns.forEach((t, k) => { t.hidden = k !== i; });
    targets(turns[i]);
    if (focused) $(".tl-changes", turns[i]).focus();
    slider.value = i;
    const text = turns[i].dataset.title + " (" + (i + 1) + " of " + turns.length + ")";
    slider.setAttribute("aria-valuetext", text);
    said.textContent = text;
    back.disabled = i === 0;
    on.disabled = i === turns.length - 1;
  }
  slider.addEventListener("input", () => step(Number(slider.value)));
  back.addEventListener("click", () => step(current - 1));
  on.addEventListener("click", () => step(current + 1));
  const keys = { ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1 };
  timeline.addEventListener("keydown", (e) => {
    if (e.target === slider || (e.target.matches && e.target.matches("input, textarea, select"))) return;
    if (e.key in keys) step(current + keys[e.key]);
    else if (e.key === "Home") step(0);
    else if (e.key === "End") step(turns.length - 1);
    else return;
    e.preventDefault();
  });
  step(turns.length - 1);
}
})();
)js";

}  // namespace vantor
