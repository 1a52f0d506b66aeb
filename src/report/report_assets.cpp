/*
 * Holds the report page's style sheet and its script as raw strings. In the browser, sorting,
 * filtering and the fleet range share one cache per table of each row's text, sectors and hidden
 * flag. Row i must stay in body i / 50 at place i % 50, so a new order goes through placeRows,
 * which moves rows and cache alike and then filters again. Map and tables meet through data-s: a
 * click on a sector puts it in the filter, a click on a row outlines its sector. Class names and
 * ids tie both strings to the page's markup, so a rename must reach all of them.
 */
#include "report/report_assets.h"

namespace vantor {

// The print block must stay last: rules such as the one for .map win over equally specific ones
// above only by coming later. It shows rows and bodies marked hidden, so paper gets the whole
// tables whatever the filter or the 50-row limit hides on screen. The zoomed map's width needs
// !important because the script sets a pixel width inline. The print boxes act through :has()
// without script: with "planets" clear and "own planets" checked, only rows of class own print;
// with both clear, the section goes. Those id selectors outrank tr[hidden], so rows left out stay
// out.
const char report_style[] = R"css(
:root{color-scheme:light;--ink:#111;--paper:#fff;--rule:#bbb;--link:#0645ad;--mark:#fff3b0}
*{box-sizing:border-box}
body{margin:0;font:15px/1.4 system-ui,sans-serif;color:var(--ink);background:var(--paper)}
header,main{padding:0 1rem;max-width:1320px;margin:0 auto}
h1{font-size:1.5rem;margin:.6rem 0 .2rem}
h2{font-size:1.2rem;margin:1.4rem 0 .4rem;border-bottom:1px solid var(--rule)}
.count{font-weight:normal;color:#444}
.sub{margin:0;color:#333}
a{color:var(--link)}
nav ul{display:flex;flex-wrap:wrap;gap:.2rem 1rem;list-style:none;padding:0;margin:.4rem 0}
.skip{position:absolute;left:-999px;top:0;background:#fff;padding:.4rem;z-index:9}
.skip:focus{left:.5rem}
.find{position:sticky;top:0;z-index:5;background:var(--paper);padding:.4rem 0;border-bottom:1px solid var(--rule)}
.find input{font:inherit;width:min(28rem,100%);padding:.2rem .4rem}
.hint{margin:.2rem 0 .5rem}
/* A section off screen is not laid out until it scrolls near: a big turn filters at once. */
#tables>section{content-visibility:auto;contain-intrinsic-size:auto 40rem}
.frame{overflow:auto;max-height:calc(100vh - 4rem);max-width:100%}
.map{position:relative;width:100%;max-width:min(1280px,calc((100vh - 3rem) * 4 / 3));line-height:0;background:#000}
.map.zoomed{max-width:none}
.zoom{display:flex;flex-wrap:wrap;align-items:center;gap:.4rem;margin:.3rem 0}
.zoom button{font:inherit;min-width:2.75rem;min-height:2.75rem}
.note{border-left:4px solid #c60;padding:.2rem .5rem;background:#fff6e8}
.print-choice{margin:.3rem 0}
.print-choice fieldset{border:1px solid var(--rule);margin:.3rem 0;display:flex;flex-wrap:wrap;gap:.2rem 1rem}
.print-choice label{white-space:nowrap}
.print-only{display:none}
.map img{width:100%;height:auto;image-rendering:pixelated;image-rendering:crisp-edges;display:block}
.sector{position:absolute;width:var(--cw);height:var(--ch);outline-offset:-1px}
.sector.changed{outline:2px dashed #fff;box-shadow:0 0 0 1px #000,inset 0 0 0 1px #000;print-color-adjust:exact;-webkit-print-color-adjust:exact}
.sector:hover,.sector:focus{outline:2px solid #ff0;box-shadow:0 0 0 2px #000,inset 0 0 0 2px #000;z-index:2}
.sector:target,.outline{outline:3px solid #f0f;box-shadow:0 0 0 3px #000,inset 0 0 0 2px #000;z-index:3}
.outline{position:absolute;pointer-events:none}
.tip{position:fixed;z-index:6;pointer-events:none;max-width:min(36rem,calc(100vw - 16px));
 max-height:calc(100vh - 16px);overflow:auto;line-height:1.3;
 background:#fffff4;color:#111;border:1px solid #333;box-shadow:0 2px 8px #0006;padding:.4rem;font-size:13px}
.tip table{font-size:12px;margin:0}
/* A tip's table folds its cells to fit; one still too wide scrolls inside the tip. */
.tip .wide{overflow-x:auto;max-width:100%}
.tip .wide td,.tip .wide th{white-space:normal;overflow-wrap:anywhere}
.tip .wide td.cols,.tip .wide .line{white-space:pre-wrap}
.tip h3{font-size:13px;margin:.2rem 0}
.scroll{overflow-x:auto}
table{border-collapse:collapse;margin:.3rem 0 1rem}
caption{text-align:left;font-style:italic;padding:.2rem 0;color:#333}
th,td{border:1px solid var(--rule);padding:.1rem .4rem;text-align:left;vertical-align:top}
th{background:#eee}
th button{font:inherit;font-weight:bold;background:none;border:0;padding:0;color:inherit;cursor:pointer}
th[aria-sort=ascending] button::after{content:" \25B2"}
th[aria-sort=descending] button::after{content:" \25BC"}
td[data-v],th[data-num],td:not(.line){white-space:nowrap}
.line,.listing{font-family:ui-monospace,"DejaVu Sans Mono",monospace;font-size:13px;white-space:pre-wrap}
.listing{background:#f6f6f6;padding:.4rem;overflow-x:auto;white-space:pre}
td.cols{white-space:pre}
tr.own td{background:var(--mark)}
tr.chosen td{outline:2px solid #f0f}
tr.last-year td{color:#444}
.tag{font-family:system-ui,sans-serif;font-size:11px;border:1px solid #666;padding:0 .2rem}
.status{display:inline-block;min-width:1.6em;text-align:center;border:1px solid #000;padding:0 .2rem;font-weight:bold}
.marker{display:inline-block;width:14px;height:14px;border:5px solid;background:#000;color:#000;
 font-size:4px;line-height:4px;overflow:hidden;vertical-align:-2px}
@media (max-width:600px){body{font-size:14px}header,main{padding:0 .4rem}}
/* A narrow screen: each row of a table folds into lines, the text of a change or a
   report on a line of its own, so nothing runs off the screen. */
@media screen and (max-width:600px){
 main .scroll table,main .scroll thead,main .scroll tbody,main .scroll caption{display:block}
 main .scroll tr{display:flex;flex-wrap:wrap;gap:0 .1rem;border-bottom:1px solid var(--rule);padding:.15rem 0}
 main .scroll tr[hidden],main .scroll tbody[hidden]{display:none}
 main .scroll th,main .scroll td{display:block;border:0;padding:0 .3rem}
 main .scroll td.line{flex-basis:100%;white-space:pre-wrap;overflow-wrap:anywhere}
 main .scroll td.cols{flex-basis:100%;overflow-x:auto;max-width:100%}
 main .scroll thead tr{background:#eee}
 main .scroll td:empty{display:none}
 main .scroll td::before{color:#555;font-size:.85em}
}
@media print{
 #tables>section{content-visibility:visible}
 .skip,.find,.hint,.tip,.outline,nav,.more,.range,.zoom,.print-choice,th button{display:none}
 th .print-only{display:inline}
 .frame{overflow:visible;max-height:none}
 .map.zoomed{width:100%!important}
 body:has(#print-map:not(:checked)) #map,body:has(#print-changes:not(:checked)) #changes,
 body:has(#print-fleets:not(:checked)) #fleets,body:has(#print-starbases:not(:checked)) #starbases,
 body:has(#print-empires:not(:checked)) #empires,body:has(#print-reports:not(:checked)) #reports,
 body:has(#print-profile:not(:checked)) #profile,
 body:has(#print-planets:not(:checked)):not(:has(#print-own-planets:checked)) #planets{display:none}
 body:has(#print-planets:not(:checked)) #planets-t tbody tr:not(.own){display:none}
 body{font-size:10pt}
 header,main{max-width:none;padding:0}
 #map{break-after:page}
 .map{max-width:none;background:none}
 .map img{width:100%}
 .sector:not(.changed){display:none}
 thead{display:table-header-group}
 tr{break-inside:avoid}
 tr[hidden]{display:table-row}
 tbody[hidden]{display:table-row-group}
 .scroll{overflow:visible}
 .line,.listing{white-space:pre-wrap;font-size:9pt}
 a{color:inherit;text-decoration:none}
}
)css";

// Sorting, filtering, the map's tips and the keyboard. Nothing here is needed to read
// the report: without it the tables are plain tables and every sector a plain link.
const char report_script[] = R"js(
"use strict";
(() => {
const $ = (s, r = document) => r.querySelector(s), $$ = (s, r = document) => Array.from(r.querySelectorAll(s));
const tables = $$("#tables table");
const chart = $("#chart"), tip = $("#tip"), outline = $("#outline");
const targets = chart ? $$(".sector", chart) : [];

// ---- sorting: a heading's button sorts by its column, ascending, then descending ----
// A cell's sort key: its data-v numbers, a sector's two numbers, a number, or its text.
// Numbers sort before text.
function keyOf(cell, numeric) {
  if (!cell) return [];
  const v = cell.dataset.v;
  if (v !== undefined) return v.split(" ").map(Number);
  const t = cell.textContent.trim();
  const sector = t.match(/^(-?\d+),(-?\d+)$/);
  if (sector) return [Number(sector[1]), Number(sector[2])];
  if (numeric && (t === "" || !isNaN(Number(t)))) return [t === "" ? 0 : Number(t)];
  return [t.toLowerCase()];
}
function compare(a, b) {
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    const x = a[i] ?? 0, y = b[i] ?? 0;
    if (typeof x === "number" && typeof y === "number") { if (x !== y) return x - y; continue; }
    if (typeof x !== typeof y) return typeof x === "number" ? -1 : 1;
    if (x !== y) return x < y ? -1 : 1;
  }
  return 0;
}
for (const table of tables) {
  const heads = $$("thead th", table);
  heads.forEach((th, col) => {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = th.textContent;
    // The print repeats the heading row on each page, without its buttons: the text prints.
    const label = document.createElement("span");
    label.className = "print-only";
    label.setAttribute("aria-hidden", "true");
    label.textContent = th.textContent;
    th.textContent = "";
    th.append(b, label);
    b.addEventListener("click", () => {
      const up = th.getAttribute("aria-sort") !== "ascending";
      heads.forEach((h) => h.removeAttribute("aria-sort"));
      th.setAttribute("aria-sort", up ? "ascending" : "descending");
      const numeric = th.hasAttribute("data-num"), k = rowsKnown(table), rows = [];
      for (let i = 0; i < k.n; i++) rows.push([keyOf(rowAt(table, i).cells[col], numeric), i]);
      rows.sort((x, y) => compare(x[0], y[0]));  // stable: equal keys keep their order
      if (!up) rows.reverse();
      placeRows(table, rows.map((x) => x[1]));
    });
  });
}

// ---- filtering: names, numbers and sectors, across every table ----
// A big table shows its first rows only, with a button for the rest: thousands of
// rows shown at once take the browser most of a second to lay out. The page writes a
// table's rows in groups of 50 (its bodies), all but the first hidden: a group hidden
// hides its rows without the browser styling each, so the filter shows a group only
// where it shows a row of it, and hides or shows single rows in the groups shown alone.
const pageRows = 50;
const filter = $("#filter"), shown = $("#shown");
// What the filter reads of each table's rows, read once, in the rows' order (row i in
// group i / 50): their texts, lower-cased, sectors and destinations, and which are
// hidden; read when the browser is idle, a slice at a time, or at once by a query that
// comes first. The rows themselves are reached through their groups where one changes.
const known = new Map();
function rowCount(table) {
  const groups = table.tBodies;
  return (groups.length - 1) * pageRows + groups[groups.length - 1].rows.length;
}
const rowAt = (table, i) => table.tBodies[Math.floor(i / pageRows)].rows[i % pageRows];
// null when the deadline came first.
function rowsKnown(table, deadline) {
  let k = known.get(table);
  if (!k) {
    const n = rowCount(table);
    k = { n, read: 0, text: new Array(n), s: new Array(n), d: new Array(n), hidden: new Uint8Array(n), show: new Uint8Array(n) };
    known.set(table, k);
  }
  for (; k.read < k.n; k.read++) {
    const i = k.read, r = rowAt(table, i);
    k.text[i] = r.textContent.toLowerCase();
    k.s[i] = r.getAttribute("data-s");
    k.d[i] = r.getAttribute("data-d");
    k.hidden[i] = r.hidden ? 1 : 0;
    if (deadline && deadline.timeRemaining() < 1) {
      k.read++;
      return null;
    }
  }
  return k;
}
function readTexts(deadline) {
  for (const table of tables) if (!rowsKnown(table, deadline)) return requestIdleCallback(readTexts);
}
// The rows in a new order (by their places before), back into the table's groups, 50 to a group.
function placeRows(table, places) {
  const k = rowsKnown(table), rows = places.map((i) => rowAt(table, i));
  for (const what of ["text", "s", "d"]) k[what] = places.map((i) => k[what][i]);
  k.hidden = Uint8Array.from(places, (i) => k.hidden[i]);
  Array.from(table.tBodies).forEach((g, n) => g.append(...rows.slice(n * pageRows, (n + 1) * pageRows)));
  applyFilter();
}
const showAll = new Set();
const sectorQuery = /^\s*\(?\s*(-?\d+)\s*,\s*(-?\d+)\s*\)?\s*$/;
function applyFilter() {
  const q = filter.value.trim().toLowerCase(), m = q.match(sectorQuery);
  const sector = m ? Number(m[1]) + "," + Number(m[2]) : null;
  let count = 0, all = 0;
  for (const table of tables) {
    let hits = 0;
    const every = showAll.has(table), k = rowsKnown(table), groups = table.tBodies;
    for (let g = 0; g < groups.length; g++) {
      const from = g * pageRows, to = Math.min(k.n, from + pageRows);
      let showing = false;
      for (let i = from; i < to; i++) {
        const hit = !q || (sector ? k.s[i] === sector || k.d[i] === sector : k.text[i].includes(q));
        if (hit) hits++;
        k.show[i] = hit && (hits <= pageRows || every) ? 1 : 0;
        showing = showing || k.show[i] === 1;
      }
      // Only what changes is touched: a group none of whose rows shows stays hidden whole.
      if (showing) {
        const rows = groups[g].rows;
        for (let i = from; i < to; i++) {
          if (k.hidden[i] !== k.show[i]) continue;
          k.hidden[i] = 1 - k.show[i];
          rows[i - from].hidden = k.hidden[i] === 1;
        }
      }
      if (groups[g].hidden === showing) groups[g].hidden = !showing;
    }
    count += hits;
    all += k.n;
    more(table, hits);
  }
  shown.textContent = q ? count + " of " + all + " rows match" : "";
}
function more(table, hits) {
  let p = table.parentElement.nextElementSibling;
  if (!p || !p.classList.contains("more")) {
    p = document.createElement("p");
    p.className = "more";
    const b = document.createElement("button");
    b.type = "button";
    b.addEventListener("click", () => { showAll.add(table); applyFilter(); });
    p.append(b);
    table.parentElement.after(p);
  }
  const rest = showAll.has(table) ? 0 : hits - pageRows;
  p.hidden = rest <= 0;
  p.firstChild.textContent = "Show all " + hits + " rows (" + rest + " more)";
}
filter.addEventListener("input", () => { showAll.clear(); applyFilter(); });
// The page comes with the rows past the first 50 hidden: only the buttons are wanted now.
for (const table of tables) more(table, rowCount(table));
if (window.requestIdleCallback) requestIdleCallback(readTexts);

// ---- the map: a tip for the sector under the pointer or the focus ----
let bySector = null;
function rowsOf(s) {
  if (!bySector) {
    bySector = new Map();
    for (const r of $$("main tbody tr[data-s]")) {
      if (!bySector.has(r.dataset.s)) bySector.set(r.dataset.s, []);
      bySector.get(r.dataset.s).push(r);
    }
  }
  return bySector.get(s) || [];
}
// A tip stays short: the tables hold the rest.
const tipRows = 8, tipLines = 6;
function tipFor(target) {
  const s = target.dataset.s, parts = new Map();
  for (const r of rowsOf(s)) {
    const table = r.closest("table");
    if (!parts.has(table)) {
      const t = document.createElement("table");
      t.append($("thead", table).cloneNode(true));
      t.append(document.createElement("tbody"));
      const h = document.createElement("h3"), wide = document.createElement("div");
      h.textContent = table.closest("section").querySelector("h2").firstChild.textContent.trim();
      wide.className = "wide";  // a wide table scrolls inside the tip
      wide.append(t);
      parts.set(table, [h, wide]);
    }
    const body = $("tbody", parts.get(table)[1]);
    if (body.rows.length === tipRows) {
      const rest = document.createElement("p");
      rest.textContent = "\u2026 and more in the table";
      parts.get(table).push(rest);
    }
    if (body.rows.length >= tipRows) continue;
    const copy = r.cloneNode(true);
    copy.removeAttribute("id");
    copy.hidden = false;
    for (const a of $$("a", copy)) a.replaceWith(a.textContent);
    for (const c of $$(".line", copy)) {
      const lines = c.textContent.split("\n");
      if (lines.length > tipLines) c.textContent = lines.slice(0, tipLines).join("\n") + "\n\u2026";
    }
    body.append(copy);
  }
  const title = document.createElement("p");
  title.textContent = "Sector " + s;
  title.style.fontWeight = "bold";
  title.style.margin = "0";
  tip.replaceChildren(title, ...Array.from(parts.values()).flat());
  for (const b of $$("button", tip)) b.replaceWith(b.textContent);
}
let tipTarget = null;
function showTip(target) {
  tipTarget = target;
  tipFor(target);
  tip.hidden = false;
  target.setAttribute("aria-describedby", "tip");
  placeTip();
}
// The tip lies inside the window: beside the sector where it fits, else below or above
// it, kept off the window's edges; what is still too big scrolls inside the tip.
const edge = 8;
function placeTip() {
  if (!tipTarget) return;
  const vw = document.documentElement.clientWidth, vh = document.documentElement.clientHeight;
  const t = tipTarget.getBoundingClientRect(), w = tip.offsetWidth, h = tip.offsetHeight;
  let left = t.right + 6, top = t.top;
  if (left + w > vw - edge) left = t.left - w - 6;
  if (left < edge) {
    left = vw - edge - w;
    top = t.bottom + 6 + h <= vh - edge ? t.bottom + 6 : t.top - h - 6;
  }
  tip.style.left = Math.max(edge, Math.min(left, vw - edge - w)) + "px";
  tip.style.top = Math.max(edge, Math.min(top, vh - edge - h)) + "px";
}
window.addEventListener("scroll", placeTip, { passive: true });
window.addEventListener("resize", placeTip);
function hideTip() {
  if (tipTarget) tipTarget.removeAttribute("aria-describedby");
  tipTarget = null;
  tip.hidden = true;
}
function outlineSector(s) {
  const target = document.getElementById("m" + s.replace(",", "_"));
  if (!target) { outline.hidden = true; return null; }
  for (const p of ["left", "top", "width", "height"]) outline.style[p] = getComputedStyle(target)[p];
  outline.hidden = false;
  return target;
}
if (chart) {
  chart.addEventListener("mouseover", (e) => { if (e.target.classList.contains("sector")) showTip(e.target); });
  chart.addEventListener("mouseout", (e) => {
    if (e.target.classList.contains("sector") && document.activeElement !== e.target) hideTip();
  });
  chart.addEventListener("focusin", (e) => { if (e.target.classList.contains("sector")) showTip(e.target); });
  chart.addEventListener("focusout", hideTip);
  chart.addEventListener("click", (e) => {
    if (!e.target.classList.contains("sector")) return;
    filter.value = e.target.dataset.s;
    filter.dispatchEvent(new Event("input"));
  });
  // The arrow keys go to the nearest sector on that side.
  const step = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
  chart.addEventListener("keydown", (e) => {
    if (e.key === "Escape") { hideTip(); return; }
    const d = step[e.key];
    if (!d || !e.target.classList.contains("sector")) return;
    e.preventDefault();
    const from = e.target.getBoundingClientRect();
    let best = null, score = Infinity;
    for (const t of targets) {
      const r = t.getBoundingClientRect();
      const dx = r.left - from.left, dy = r.top - from.top;
      const along = dx * d[0] + dy * d[1], across = Math.abs(dx * d[1] + dy * d[0]);
      if (along <= 0.5) continue;
      const s = along + 3 * across;
      if (s < score) { score = s; best = t; }
    }
    if (best) best.focus();
  });
}
document.addEventListener("keydown", (e) => { if (e.key === "Escape") hideTip(); });

// ---- zoom: the map grows inside its frame until a sector is big enough to tap
// (24 CSS px a side at the last level), scrolled to keep its middle in view ----
const frame = $("#frame");
if (chart && frame) {
  const p = document.createElement("p"), said = document.createElement("output");
  const make = (text, name) => {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = text;
    b.setAttribute("aria-label", name);
    return b;
  };
  const out = make("\u2212", "Zoom out"), into = make("+", "Zoom in");
  p.className = "zoom";
  said.setAttribute("aria-live", "polite");
  p.append("Map zoom ", out, into, " ", said);
  frame.before(p);
  const share = (name) => parseFloat(getComputedStyle(chart).getPropertyValue(name)) / 100;
  let levels = [1], level = 0, base = 0;
  function measure() {
    chart.classList.remove("zoomed");
    chart.style.width = "";
    base = chart.getBoundingClientRect().width;
    const smallest = Math.min(share("--cw") * base, share("--ch") * base * 3 / 4);
    const needed = smallest > 0 ? 24 / smallest : 1;
    levels = [1];
    for (let l = 2; l < needed; l *= 2) levels.push(l);
    if (needed > levels[levels.length - 1]) levels.push(Math.ceil(needed * 4) / 4);
    level = Math.min(level, levels.length - 1);
  }
  function apply() {
    const z = levels[level];
    const cx = (frame.scrollLeft + frame.clientWidth / 2) / frame.scrollWidth;
    const cy = (frame.scrollTop + frame.clientHeight / 2) / frame.scrollHeight;
    chart.classList.toggle("zoomed", z > 1);
    chart.style.width = z > 1 ? base * z + "px" : "";
    frame.scrollLeft = cx * frame.scrollWidth - frame.clientWidth / 2;
    frame.scrollTop = cy * frame.scrollHeight - frame.clientHeight / 2;
    out.disabled = level === 0;
    into.disabled = level === levels.length - 1;
    said.textContent = z + "\u00D7";
    placeTip();
  }
  out.addEventListener("click", () => { level = Math.max(0, level - 1); apply(); });
  into.addEventListener("click", () => { level = Math.min(levels.length - 1, level + 1); apply(); });
  window.addEventListener("resize", () => { measure(); apply(); });
  frame.addEventListener("scroll", placeTip, { passive: true });
  requestAnimationFrame(() => { measure(); apply(); });  // after the first frame: a big page opens first
}

// ---- printing: the print box's button ----
const printBox = $(".print-choice fieldset");
if (printBox) {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = "Print these";
  b.addEventListener("click", () => window.print());
  printBox.after(b);
}

// ---- the fleet list's "Range": the fleets by their distance from a sector, nearest
// first (whole cells along a row or column, else the straight line cut to a whole) ----
const fleetTable = $("#fleets-t");
if (fleetTable) {
  const p = document.createElement("p"), label = document.createElement("label"), input = document.createElement("input");
  const button = document.createElement("button"), said = document.createElement("output");
  p.className = "range";
  input.id = "range-from";
  input.size = 8;
  input.placeholder = "12,7";
  label.htmlFor = input.id;
  label.textContent = "Range from sector ";
  button.type = "button";
  button.textContent = "Sort the fleets by range";
  said.setAttribute("aria-live", "polite");
  p.append(label, input, " ", button, " ", said);
  fleetTable.parentElement.before(p);
  button.addEventListener("click", () => {
    const m = input.value.match(sectorQuery);
    if (!m) { said.textContent = "Give a sector such as 12,7."; return; }
    const ox = Number(m[1]), oy = Number(m[2]);
    const range = (s) => {
      const [x, y] = s.split(",").map(Number), dx = Math.abs(ox - x), dy = Math.abs(oy - y);
      return dx === 0 ? dy : dy === 0 ? dx : Math.trunc(Math.sqrt(dx * dx + dy * dy));
    };
    const k = rowsKnown(fleetTable), sectorless = [], rows = [];
    for (let i = 0; i < k.n; i++) (k.s[i] ? rows : sectorless).push(i);
    const ranged = rows.map((i) => [range(k.s[i]), i]).sort((a, b) => a[0] - b[0]);
    for (const th of $$("thead th", fleetTable)) th.removeAttribute("aria-sort");
    // Rows without a sector stay first, as they were.
    placeRows(fleetTable, [...sectorless, ...ranged.map((x) => x[1])]);
    said.textContent = "Sorted by range from " + ox + "," + oy + ".";
  });
}

// ---- a row chosen in a table outlines its sector on the map ----
document.addEventListener("click", (e) => {
  const row = e.target.closest && e.target.closest("main tbody tr");
  if (!row || !row.dataset.s) return;
  for (const r of $$("tr.chosen")) r.classList.remove("chosen");
  row.classList.add("chosen");
  if (chart) outlineSector(row.dataset.s);
});
})();
)js";

}  // namespace vantor
