// What the report's browser tests know of a turn without the page: its tables as
// `vantor --export` writes them, and the program's sorts over them.
import { spawnSync } from "node:child_process";

export function run(vantor, argv, encoding = "latin1") {
  return spawnSync(vantor, argv, { encoding, maxBuffer: 64 << 20 });
}

// CSV as --export writes it: quoted fields with doubled quotes.
export function parseCsv(text) {
  const rows = [];
  for (const line of text.split("\n")) {
    if (line === "") continue;
    const fields = [];
    let i = 0;
    while (i <= line.length) {
      if (line[i] === '"') {
        let f = "";
        i++;
        for (;;) {
          if (line[i] === '"' && line[i + 1] === '"') { f += '"'; i += 2; }
          else if (line[i] === '"') { i++; break; }
          else f += line[i++];
        }
        fields.push(f);
        i++;
      } else {
        const j = line.indexOf(",", i);
        fields.push(line.slice(i, j < 0 ? line.length : j));
        i = j < 0 ? line.length + 1 : j + 1;
      }
    }
    rows.push(fields);
  }
  const [head, ...body] = rows;
  return body.map((r) => Object.fromEntries(head.map((h, k) => [h, r[k]])));
}

export function exported(vantor, dir, what) {
  return parseCsv(run(vantor, ["--export", what, "--dir", dir]).stdout);
}

// The indices of items in the order of their keys (lists of numbers), stable.
export function stableOrder(items, key) {
  return items.map((f, i) => [key(f), i]).sort((a, b) => {
    for (let k = 0; k < a[0].length; k++) if (a[0][k] !== b[0][k]) return a[0][k] - b[0][k];
    return a[1] - b[1];
  }).map((x) => x[1]);
}

// The rows the filter "x,y" finds: every row whose sector or destination it is.
export function rowsOfSector({ planets, fleets, starbases, reports }, s) {
  return planets.filter((p) => p.x + "," + p.y === s).length +
         fleets.filter((f) => f.xloc + "," + f.yloc === s || f.xend + "," + f.yend === s).length +
         starbases.filter((b) => b.x + "," + b.y === s || (b.xend !== "" && b.xend + "," + b.yend === s)).length +
         reports.filter((r) => r.x + "," + r.y === s).length;
}

// The fleet list's sorts: by destination (x, travel time, y), by orders (mission, travel
// time), by range from a sector (whole cells along a row or column, else the straight line cut).
const n = Number;
export const fleetSorts = {
  dest: (f) => [n(f.xend), n(f.time), n(f.yend)],
  orders: (f) => [n(f.mission), n(f.time)],
  range: (ox, oy) => (f) => {
    const dx = Math.abs(ox - n(f.xloc)), dy = Math.abs(oy - n(f.yloc));
    return [dx === 0 ? dy : dy === 0 ? dx : Math.trunc(Math.sqrt(dx * dx + dy * dy))];
  },
};
