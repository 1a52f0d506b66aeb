// The page around the program: it loads a turn's files into the program's file
// system, runs one instance of the program on them at a time, draws what the
// instance presents, feeds it the hand, and keeps the colours it saves.
"use strict";

(() => {
  const width = 640, height = 480;
  const turnDir = "/turn";
  const turnFiles = ["empire.txt", "report.txt", "planet.txt", "colors.cfg"];
  const speedFile = "/home/web_user/.config/vantor/mouse-speed";
  const storageKey = {
    colors: (turn) => "vantor.colors." + turn,
    lastColors: "vantor.colors.last",  // of the last turn of the player's own opened
    speed: "vantor.mouse-speed",
  };

  const el = (id) => document.getElementById(id);
  const stage = el("stage"), picture = el("picture");
  const frameCanvas = el("frame"), arrowCanvas = el("arrow");
  const frameContext = frameCanvas.getContext("2d");
  const arrowContext = arrowCanvas.getContext("2d");
  const textScreen = el("text-screen"), consoleText = el("console");

  // ---- bytes and storage ----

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
  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }
  // Storage can be full or switched off; the program runs on without it.
  function stored(key) {
    try {
      const v = localStorage.getItem(key);
      return v === null ? null : fromBase64(v);
    } catch (e) {
      return null;
    }
  }
  function store(key, bytes) {
    try {
      localStorage.setItem(key, toBase64(bytes));
    } catch (e) {
      say("The browser did not keep the colours: " + e.message);
    }
  }
  // Colours kept under a turn's old key come along to its new one.
  function moveStored(from, to) {
    try {
      const v = localStorage.getItem(from);
      if (v !== null && localStorage.getItem(to) === null) localStorage.setItem(to, v);
      localStorage.removeItem(from);
    } catch (e) {
      // storage switched off: nothing was kept
    }
  }
  // A turn is known by its empire.txt: the same listing, the same saved colours.
  function turnKeyOf(bytes) {
    let h = 0x811c9dc5;
    for (let i = 0; i < bytes.length; ++i) h = Math.imul(h ^ bytes[i], 0x01000193);
    return (h >>> 0).toString(16).padStart(8, "0") + "-" + bytes.length;
  }

  function download(name, blob) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  function say(text) {
    el("message").textContent = text;
  }

  // ---- the turn ----

  // name (lower case) -> { name, bytes }; names are kept as the player's files
  // have them, as the program finds its files without regard to case.
  let turn = null;

  async function demoTurn() {
    const files = new Map();
    await Promise.all(turnFiles.map(async (name) => {
      const response = await fetch("demo/" + name);
      if (response.ok) files.set(name, { name, bytes: new Uint8Array(await response.arrayBuffer()) });
    }));
    const key = keyOf(files);
    moveStored(storageKey.colors("demo"), storageKey.colors(key));
    return { label: "the demo turn", key, files, demo: true };
  }

  // folder: the name of the folder the files came from, when the browser says it.
  async function turnOf(fileList, folder) {
    const files = new Map();
    for (const file of fileList) {
      const name = file.name.toLowerCase();
      if (turnFiles.includes(name)) files.set(name, { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) });
    }
    if (files.size === 0) return null;
    return { label: folder || statedTurn(files) || "a turn with no name in its files", key: keyOf(files), files };
  }

  function keyOf(files) {
    const empire = files.get("empire.txt");
    return empire ? turnKeyOf(empire.bytes) : "no-empire";
  }

  // The title line a listing starts with, "Vexari Concord (#4)  Turn 31  Year 3127",
  // as the bar's name of the turn: the first of the files' opening lines that gives
  // a year, without its frame.
  function statedTurn(files) {
    for (const name of ["empire.txt", "report.txt", "planet.txt"]) {
      const f = files.get(name);
      if (!f) continue;
      const lines = new TextDecoder("latin1").decode(f.bytes.subarray(0, 2000)).split("\n").slice(0, 8);
      for (const line of lines) {
        const plain = line.replace(/[^\x20-\x7e]/g, " ").replace(/^[\s*=-]+|[\s*=-]+$/g, "");
        if (/\bYear\s+\d+/.test(plain)) return plain.replace(/\s{2,}/g, ", ");
      }
    }
    return null;
  }

  // The folder a picked file lies in ("turn31/empire.txt"), if it was picked with one.
  function folderOf(fileList) {
    const path = fileList.length ? fileList[0].webkitRelativePath || "" : "";
    return path.includes("/") ? path.slice(0, path.indexOf("/")) : null;
  }

  // Colours saved in this browser for this turn come back, over the turn's own
  // colors.cfg: they are the later choice. A turn as downloaded from the board has
  // no colors.cfg: it starts with the player's colours of the last turn opened,
  // else the default table, and keeps them as its own.
  async function filesToWrite(t) {
    t.coloursFrom = null;
    let kept = stored(storageKey.colors(t.key));
    if (!kept && !t.files.has("colors.cfg")) {
      const last = t.forgotten ? null : stored(storageKey.lastColors);
      kept = last || await defaultColours();
      if (!kept) return [...t.files.values()];
      store(storageKey.colors(t.key), kept);
      t.coloursFrom = last ? "the colours of the last turn opened" : "the default colours";
    }
    if (!kept) return [...t.files.values()];
    const files = [...t.files.values()].filter((f) => f.name.toLowerCase() !== "colors.cfg");
    files.push({ name: (t.files.get("colors.cfg") || { name: "colors.cfg" }).name, bytes: kept });
    return files;
  }

  let defaultTable = null;
  function defaultColours() {
    if (!defaultTable) {
      defaultTable = fetch("colors.cfg").then((r) => (r.ok ? r.arrayBuffer() : null))
        .then((b) => (b ? new Uint8Array(b) : null), () => null);
      defaultTable.then((b) => { if (!b) defaultTable = null; });
    }
    return defaultTable;
  }

  // The colours a turn of the player's own ran with, for a turn that comes without.
  function keepAsLast(t, colors) {
    if (!t.demo && colors && colors.length) store(storageKey.lastColors, colors);
  }

  function forgetColours() {
    try {
      localStorage.removeItem(storageKey.colors(turn.key));
    } catch (e) {
      // nothing kept, nothing to forget
    }
  }

  // ---- one run of the program ----

  let compiled = null;  // the compiled program, shared by every run
  let run = null;       // the instance now running, with its own state

  // Streaming needs the server to call the file application/wasm; not every one does.
  function compileProgram() {
    if (!compiled) {
      const plain = () => fetchCounted("vantor.wasm").then((r) => {
        if (!r.ok) throw new Error("vantor.wasm: " + r.status + " " + r.statusText);
        return r.arrayBuffer();
      }).then((b) => WebAssembly.compile(b));
      compiled = (WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetchCounted("vantor.wasm")).catch(plain) : plain());
      compiled.then(() => { el("loading").hidden = true; }, () => {
        compiled = null;
        el("loading").hidden = true;
      });
    }
    return compiled;
  }

  // The program's download, its progress shown as it comes. A compressed answer's
  // length is not that of the bytes read, so then only the bytes so far are said.
  async function fetchCounted(url) {
    const response = await fetch(url);
    if (!response.ok || !response.body) return response;
    const total = response.headers.get("Content-Encoding") ? 0 : Number(response.headers.get("Content-Length")) || 0;
    const reader = response.body.getReader();
    let received = 0;
    showLoading(0, total);
    const counted = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) {
          controller.close();
          return;
        }
        received += value.length;
        showLoading(received, total);
        controller.enqueue(value);
      },
      cancel(reason) {
        return reader.cancel(reason);
      },
    });
    return new Response(counted, { status: response.status, statusText: response.statusText, headers: response.headers });
  }

  function showLoading(received, total) {
    const kib = (n) => Math.round(n / 1024).toLocaleString("en");
    const bar = el("loading-bar");
    if (total) {
      el("loading-text").textContent = "Loading VANTOR… " + kib(received) + " of " + kib(total) + " KiB";
      bar.max = total;
      bar.value = Math.min(received, total);
    } else {
      el("loading-text").textContent = "Loading VANTOR… " + kib(received) + " KiB";
      bar.removeAttribute("value");
    }
  }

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
      this.palette = new Uint32Array(16);
      this.image = frameContext.createImageData(width, height);
      this.pixels = new Uint32Array(this.image.data.buffer);
      this.arrowAt = null;
      this.pointerAt = null;
      this.inspecting = false;
      this.kept = { colors: null, speed: null };
      this.lastCheck = 0;
      this.polls = 0;
      this.yields = new MessageChannel();
      this.yields.port1.onmessage = () => this.wake();
    }

    // -- called by the program (web_backend.cpp) --

    open(palette, arrowPixels, arrowWidth, arrowHeight) {
      el("loading").hidden = true;
      // Palette entries are 0xRRGGBB; the canvas takes bytes R, G, B, A.
      for (let i = 0; i < 16; ++i) {
        const c = palette[i];
        this.palette[i] = 0xff000000 | ((c & 0xff) << 16) | (c & 0xff00) | ((c >>> 16) & 0xff);
      }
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
      if (this.ended || this !== run) return;
      if (frame) {
        for (let i = 0; i < width * height; ++i) this.pixels[i] = this.palette[frame[i] & 15];
        frameContext.putImageData(this.image, 0, 0);
        if (window.vantor.firstFrameMs === null) window.vantor.firstFrameMs = performance.now();
        ++window.vantor.frames;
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
      if (this.ended || this !== run || !this.pending) return;
      clearTimeout(this.timer);
      const wakeUp = this.pending;
      this.pending = null;
      wakeUp();
    }
    hand(kind, x, y, buttons) {
      if (this.ended || !this.opened) return;
      this.input.push({ kind, x, y, buttons });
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
  function readColorsFile(module) {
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

  // ---- kept turns, and what changed since the last one ----
  //
  // Every turn opened is kept in IndexedDB by its identity (empire, year, turn) and the
  // hashes of its files, as the program's turn model states them. When a kept turn of
  // the same empire is older than the one shown, the changes since it are listed
  // beside the picture; choosing one outlines its sector over the canvas, in HTML.

  const keptDatabase = "vantor-turns", keptStoreName = "turns";
  let queries = null;  // an instance of the program that runs nothing: it answers the page's questions

  function request(req) {
    return new Promise((resolve, reject) => {
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });
  }
  function keptTurns(mode) {
    const open = indexedDB.open(keptDatabase, 1);
    open.onupgradeneeded = () => open.result.createObjectStore(keptStoreName, { keyPath: "key" });
    return request(open).then((db) => {
      const store = db.transaction(keptStoreName, mode).objectStore(keptStoreName);
      db.close();  // once the transaction is done: the page holds no connection open
      return store;
    });
  }
  async function queryInstance() {
    if (!queries) {
      queries = compileProgram().then((program) => createVantor({
        noInitialRun: true,
        print: () => {},
        printErr: (line) => console.warn(line),
        instantiateWasm: (imports, receive) => {
          WebAssembly.instantiate(program, imports).then((instance) => receive(instance));
          return {};
        },
      }));
    }
    return queries;
  }
  function writeTurn(m, dir, files) {
    try {
      for (const name of m.FS.readdir(dir)) if (name !== "." && name !== "..") m.FS.unlink(dir + "/" + name);
    } catch (e) {
      m.FS.mkdir(dir);
    }
    for (const f of files) m.FS.writeFile(dir + "/" + f.name, f.bytes);
  }
  function yearOf(k) {
    return "Year " + (k.year || "?") + (k.turn ? ", turn " + k.turn : "");
  }

  let shownChanges = null;  // { geometry, changes } of the list shown

  // Lays box over the cell box of sector (x, y), by the program's map geometry, in
  // hundredths of the picture so it follows the canvas at every scale.
  function placeOutline(box, x, y, g) {
    const px = g.cw * x + g.xoff, py = 479 - (g.ch * y + g.yoff);
    const hw = g.cw >> 1, hh = g.ch >> 1;
    box.style.left = ((px - hw) / width) * 100 + "%";
    box.style.top = ((py - hh) / height) * 100 + "%";
    box.style.width = ((2 * hw + 1) / width) * 100 + "%";
    box.style.height = ((2 * hh + 1) / height) * 100 + "%";
    box.hidden = false;
  }

  function outlineSector(c) {
    const box = el("outline");
    const g = shownChanges && shownChanges.geometry;
    if (!g || c.x === null) {
      box.hidden = true;
      return;
    }
    box.dataset.cell = c.x + "," + c.y;
    placeOutline(box, c.x, c.y, g);
  }

  function showChanges(older, answer) {
    shownChanges = answer;
    el("changes-title").textContent = "Changes since " + yearOf(older);
    const list = el("change-list");
    list.replaceChildren();
    let heading = null;
    for (const c of answer.changes) {
      if (c.heading !== heading) {
        heading = c.heading;
        const h = document.createElement("li");
        h.className = "heading";
        h.textContent = heading;
        list.append(h);
      }
      const item = document.createElement("li");
      const choose = document.createElement("button");
      choose.type = "button";
      choose.textContent = (c.x !== null ? "(" + c.x + "," + c.y + ") " : "") + c.text;
      choose.addEventListener("click", () => {
        for (const b of list.querySelectorAll("button.chosen")) b.classList.remove("chosen");
        choose.classList.add("chosen");
        outlineSector(c);
      });
      item.append(choose);
      list.append(item);
    }
    if (!answer.changes.length) list.append(Object.assign(document.createElement("li"), { textContent: "No changes." }));
    el("changes").hidden = false;
    sideShown();
  }
  function hideChanges() {
    shownChanges = null;
    el("changes").hidden = true;
    el("outline").hidden = true;
    sideShown();
  }
  // The side column takes its room from the stage only while it shows something.
  function sideShown() {
    const shown = !el("changes").hidden || !el("kept").hidden;
    if (el("side").hidden === !shown) return;
    el("side").hidden = !shown;
    document.body.classList.toggle("with-side", shown);
    layout();
  }

  async function showKeptList() {
    const all = await request((await keptTurns("readonly")).getAll());
    const list = el("kept-list");
    list.replaceChildren();
    for (const k of all.sort((a, b) => a.empire - b.empire || a.year - b.year || a.turn - b.turn)) {
      const item = document.createElement("li");
      item.textContent = "Empire #" + k.empire + ", " + yearOf(k) + " (" + k.label + ") ";
      const forget = document.createElement("button");
      forget.type = "button";
      forget.textContent = "Forget";
      forget.addEventListener("click", async () => {
        await request((await keptTurns("readwrite")).delete(k.key));
        showKeptList();
      });
      item.append(forget);
      list.append(item);
    }
    if (!all.length) list.append(Object.assign(document.createElement("li"), { textContent: "None." }));
  }

  async function keepAndCompare(t) {
    const files = [...t.files.values()];
    const m = await queryInstance();
    writeTurn(m, "/shown", files);
    const id = JSON.parse(m.ccall("vantor_turn_summary", "string", ["string"], ["/shown"]));
    if (t !== turn) return;
    if (!id.empire) {
      hideChanges();
      return;
    }
    const key = [id.empire, id.year, id.turn, ...turnFiles.map((n) => id.hashes[n] || "-")].join("-");
    const kept = await request((await keptTurns("readonly")).getAll());
    const older = kept.filter((k) => k.empire === id.empire && k.key !== key &&
                                     (k.year < id.year || (k.year === id.year && k.turn < id.turn)))
                      .sort((a, b) => b.year - a.year || b.turn - a.turn)[0];
    await request((await keptTurns("readwrite")).put({ key, empire: id.empire, year: id.year, turn: id.turn,
                                                       label: t.label, files }));
    if (!el("kept").hidden) showKeptList();
    if (t !== turn) return;
    if (!older) {
      hideChanges();
      return;
    }
    writeTurn(m, "/kept", older.files);
    showChanges(older, JSON.parse(m.ccall("vantor_changes", "string", ["string", "string"], ["/kept", "/shown"])));
  }

  async function startRun(t) {
    if (run) run.stop();
    const r = new Run(t);
    run = r;
    turn = t;
    el("turn-name").textContent = t.label;
    say("");
    textScreen.hidden = true;
    resetSide();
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
    if (r !== run) return;
    if (t.coloursFrom) say("This turn came without colors.cfg: it starts with " + t.coloursFrom + ".");
    const colours = files.find((f) => f.name.toLowerCase() === "colors.cfg");
    keepAsLast(t, colours && colours.bytes);
    el("forget-colors").hidden = !stored(storageKey.colors(t.key));
    keepAndCompare(t).catch((e) => console.warn("the turn could not be kept: " + e));
    const speed = stored(storageKey.speed);
    const module = await createVantor({
      noInitialRun: true,
      vantorPage: r,
      print: (line) => r.print(line),
      printErr: (line) => console.warn(line),
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(program, imports).then((instance) => receive(instance));
        return {};
      },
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
    if (r !== run) return;
    // main is called as an asynchronous export: its promise ends with the run,
    // however many times a poll slept on the way.
    const status = await module.ccall("main", "number", ["number", "number"], argvOf(module, ["vantor", turnDir]),
                                      { async: true }).catch((e) => {
      r.print("VANTOR stopped unexpectedly: " + e);
      return -1;
    });
    r.finish(status);
  }

  function argvOf(module, words) {
    const argv = module._malloc(4 * (words.length + 1));
    words.forEach((w, i) => {
      const size = module.lengthBytesUTF8(w) + 1, at = module._malloc(size);
      module.stringToUTF8(w, at, size);
      module.HEAPU32[(argv >> 2) + i] = at;
    });
    module.HEAPU32[(argv >> 2) + words.length] = 0;
    return [words.length, argv];
  }

  // ---- the picture ----

  // The program places the picture in the stage's device pixels, as in its
  // window: a whole scale, centred. Nothing is shown before it runs.
  function layout() {
    const module = run && run.module;
    if (!module || !module._vantor_letterbox) return;
    const ratio = window.devicePixelRatio || 1;
    const { scale, x, y } = JSON.parse(module.UTF8ToString(
      module._vantor_letterbox(Math.floor(stage.clientWidth * ratio), Math.floor(stage.clientHeight * ratio))));
    picture.style.width = (width * scale) / ratio + "px";
    picture.style.height = (height * scale) / ratio + "px";
    picture.style.left = x / ratio + "px";
    picture.style.top = y / ratio + "px";
  }

  function showPicture() {
    textScreen.hidden = true;
    stage.classList.add("running");
  }

  function showTextScreen(lines) {
    stage.classList.remove("running");
    while (lines.length && lines[lines.length - 1] === "") lines.pop();
    consoleText.textContent = lines.join("\n");
    textScreen.hidden = false;
    el("start-again").focus();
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
    if (!run || !textScreen.hidden) return;
    const p = screenPoint(e);
    if (!run.handAt || run.handAt.x !== p.x || run.handAt.y !== p.y) {
      run.handAt = p;
      run.hand(1, p.x, p.y, 0);
    }
    const buttons = e.buttons & 7;
    if (buttons !== run.buttons) {
      run.buttons = buttons;
      run.hand(2, p.x, p.y, buttons);
    }
  }

  stage.addEventListener("pointerdown", (e) => {
    if (!textScreen.hidden) return;
    e.preventDefault();
    // A click on the picture gives it the keys.
    if (document.activeElement !== stage) stage.focus({ preventScroll: true });
    stage.setPointerCapture(e.pointerId);
    handEvent(e);
  });
  stage.addEventListener("pointermove", handEvent);
  stage.addEventListener("pointerup", handEvent);
  stage.addEventListener("pointercancel", (e) => {
    if (run && run.buttons) {
      run.buttons = 0;
      const p = screenPoint(e);
      run.hand(2, p.x, p.y, 0);
    }
  });
  stage.addEventListener("contextmenu", (e) => e.preventDefault());
  // Buttons held when the page loses the focus are let go, as the hand has left.
  window.addEventListener("blur", () => {
    if (run && run.buttons) {
      run.buttons = 0;
      const at = run.handAt || { x: 0, y: 0 };
      run.hand(2, at.x, at.y, 0);
    }
  });
  window.addEventListener("resize", layout);
  // The bar can grow (a message that wraps it) and shrink the stage without the
  // window changing.
  new ResizeObserver(() => layout()).observe(stage);

  // ---- the bar ----

  async function openFiles(fileList, folder) {
    let t;
    try {
      t = await turnOf(fileList, folder);
    } catch (e) {
      say("The files could not be read: " + e.message);
      return;
    }
    if (!t) {
      say("None of those is a turn file: VANTOR reads empire.txt, report.txt, planet.txt and colors.cfg.");
      return;
    }
    await startRun(t);
  }

  el("open-turn").addEventListener("click", () => el("open-files").click());
  el("open-dir").addEventListener("click", () => el("open-folder").click());
  for (const id of ["open-files", "open-folder"]) {
    el(id).addEventListener("change", (e) => {
      const files = [...e.target.files];
      openFiles(files, folderOf(files));
      e.target.value = "";
    });
  }
  el("start-again").addEventListener("click", () => startRun(turn));
  el("close-changes").addEventListener("click", hideChanges);
  el("show-kept").addEventListener("click", () => {
    el("kept").hidden = !el("kept").hidden;
    sideShown();
    if (!el("kept").hidden) showKeptList();
  });
  el("forget-colors").addEventListener("click", () => {
    forgetColours();
    turn.forgotten = true;
    startRun(turn);
  });
  el("download-colors").addEventListener("click", () => {
    if (!turn) {
      say("No turn has started yet: wait for the demo turn, or open a turn.");
      return;
    }
    const bytes = (run && run.module && readColorsFile(run.module)) || stored(storageKey.colors(turn.key));
    if (!bytes) {
      say("This turn has no colors.cfg yet.");
      return;
    }
    download("colors.cfg", new Blob([bytes], { type: "application/octet-stream" }));
  });
  el("screenshot").addEventListener("click", () => {
    const d = new Date(), two = (n) => String(n).padStart(2, "0");
    const name = "vantor-" + d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + "-" +
                 two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + ".png";
    frameCanvas.toBlob((blob) => download(name, blob), "image/png");
  });

  el("full-screen").addEventListener("click", () => {
    if (stage.requestFullscreen) stage.requestFullscreen().catch((e) => say("No full screen here: " + e.message));
  });
  el("full-screen").hidden = !document.fullscreenEnabled;

  // Files or a folder dropped anywhere on the page.
  let dragDepth = 0;
  document.addEventListener("dragenter", (e) => {
    e.preventDefault();
    if (++dragDepth === 1) el("drop-hint").hidden = false;
  });
  document.addEventListener("dragleave", () => {
    if (--dragDepth <= 0) {
      dragDepth = 0;
      el("drop-hint").hidden = true;
    }
  });
  document.addEventListener("dragover", (e) => e.preventDefault());
  document.addEventListener("drop", async (e) => {
    e.preventDefault();
    dragDepth = 0;
    el("drop-hint").hidden = true;
    const dropped = await droppedFiles(e.dataTransfer);
    openFiles(dropped.files, dropped.folder);
  });

  // A dropped folder gives its own files (one level: a turn is one folder), and
  // its name.
  async function droppedFiles(transfer) {
    const entries = [...transfer.items].map((i) => i.webkitGetAsEntry && i.webkitGetAsEntry()).filter(Boolean);
    if (!entries.some((en) => en.isDirectory)) return { files: [...transfer.files], folder: null };
    const folders = entries.filter((en) => en.isDirectory);
    const files = [];
    const fileOf = (entry) => new Promise((ok) => entry.file(ok, () => ok(null)));
    for (const entry of entries) {
      if (entry.isFile) files.push(await fileOf(entry));
      if (!entry.isDirectory) continue;
      const reader = entry.createReader();
      for (;;) {
        const batch = await new Promise((ok) => reader.readEntries(ok, () => ok([])));
        if (!batch.length) break;
        for (const child of batch) if (child.isFile) files.push(await fileOf(child));
      }
    }
    return { files: files.filter(Boolean), folder: folders.length === 1 ? folders[0].name : null };
  }


  // ---- beside the picture: the inspector, find, the ruler, the colour sets ----

  // The program's answers (page_exports.h), asked between two of its polls: once it
  // rests, never from inside a call it made. Straight to the exports: ccall would take
  // the sleeping program's wait for its own. null when no turn runs.
  function call(name, args) {
    const m = run && !run.ended && run.opened ? run.module : null;
    if (!m) return null;
    const held = [];
    try {
      const words = args.map((a) => {
        if (typeof a !== "string") return a;
        const size = m.lengthBytesUTF8(a) + 1, at = m._malloc(size);
        m.stringToUTF8(a, at, size);
        held.push(at);
        return at;
      });
      return { value: m["_" + name](...words), module: m };
    } catch (e) {
      return null;
    } finally {
      for (const at of held) m._free(at);
    }
  }
  function ask(name, args = []) {
    const answer = call(name, args);
    try {
      return answer ? JSON.parse(answer.module.UTF8ToString(answer.value)) : null;
    } catch (e) {
      return null;
    }
  }

  // After a present: the sector under the pointer, once the program has yielded.
  function inspectLater(r) {
    if (r.inspecting) return;
    r.inspecting = true;
    queueMicrotask(() => {
      r.inspecting = false;
      if (r !== run || !r.pointerAt) return;
      showSector(ask("vantor_inspect", [r.pointerAt.x, r.pointerAt.y]));
    });
  }

  let shownSector = null;  // the answer shown, as its JSON
  function showSector(answer) {
    if (!answer) return;
    const key = JSON.stringify(answer);
    if (key === shownSector) return;
    shownSector = key;
    const parts = [];
    const head = document.createElement("p");
    if (answer.x === null) {
      head.textContent = "Off the map.";
    } else {
      head.textContent = "Sector (" + answer.x + "," + answer.y + ")" + (answer.groups.length ? "" : ": nothing here.");
    }
    parts.push(head);
    for (const g of answer.groups || []) {
      const h = document.createElement("h3");
      h.textContent = g.heading;
      const list = document.createElement("ul");
      for (const line of g.lines) {
        const li = document.createElement("li");
        li.textContent = line;
        list.append(li);
      }
      parts.push(h, list);
    }
    el("inspector").replaceChildren(...parts);
  }

  function resetSide() {
    shownSector = null;
    const p = document.createElement("p");
    p.textContent = "No sector yet.";
    el("inspector").replaceChildren(p);
    el("found-outline").hidden = true;
    el("find-result").textContent = "";
    el("ruler-result").textContent = "";
  }

  // A sector, a fleet number or a planet name, as the program finds it.
  function sectorOf(text) {
    return ask("vantor_find", [text]);
  }
  function quoted(text) {
    return "\u201c" + text.trim() + "\u201d";
  }

  function find(text) {
    const result = el("find-result");
    const at = sectorOf(text);
    if (!at) {
      result.textContent = "No turn is running.";
      return;
    }
    if (at.x === null) {
      result.textContent = "Nothing in this turn is called " + quoted(text) + ".";
      el("found-outline").hidden = true;
      return;
    }
    const g = ask("vantor_geometry");
    const onMap = g && g.n > 0 && at.x >= 1 && at.x <= g.n && at.y >= 1 && at.y <= g.n;
    if (onMap) placeOutline(el("found-outline"), at.x, at.y, g);
    else el("found-outline").hidden = true;
    result.textContent = "Sector (" + at.x + "," + at.y + ")" +
      (onMap ? ", outlined on the picture." : ": not on this map (1 to " + (g ? g.n : 0) + ").");
    showSector(ask("vantor_sector", [at.x, at.y]));
  }

  function measure(fromText, toText) {
    const result = el("ruler-result");
    const a = sectorOf(fromText), b = sectorOf(toText);
    if (!a || !b) {
      result.textContent = "No turn is running.";
      return;
    }
    for (const [at, text] of [[a, fromText], [b, toText]]) {
      if (at.x === null) {
        result.textContent = "Nothing in this turn is called " + quoted(text) + ".";
        return;
      }
    }
    const d = call("vantor_distance", [a.x, a.y, b.x, b.y]).value;
    result.textContent = "From (" + a.x + "," + a.y + ") to (" + b.x + "," + b.y + "): distance " + d +
      ", as the fleet list's Range sort counts it. Travel time: the turn files do not say by what rule a" +
      " distance and a speed become years; the listing states each fleet's own.";
  }

  el("find-form").addEventListener("submit", (e) => {
    e.preventDefault();
    find(el("find-text").value);
  });
  el("ruler-form").addEventListener("submit", (e) => {
    e.preventDefault();
    measure(el("ruler-from").value, el("ruler-to").value);
  });
  function toggleSide() {
    const side = el("inspector-panel"), button = el("inspector-toggle");
    side.hidden = !side.hidden;
    button.setAttribute("aria-expanded", String(!side.hidden));
    button.textContent = side.hidden ? "Show inspector" : "Hide inspector";
  }
  el("inspector-toggle").addEventListener("click", toggleSide);

  // A colour set replaces the colours kept for this turn, and the turn starts again with it.
  el("color-set").addEventListener("change", async (e) => {
    const select = e.target, name = select.value, label = select.selectedOptions[0].textContent;
    select.value = "";
    if (!name || !turn) return;
    let bytes = null;
    try {
      const response = await fetch("color-sets/" + name + "/colors.cfg");
      if (response.ok) bytes = new Uint8Array(await response.arrayBuffer());
    } catch (err) {
      bytes = null;
    }
    if (!bytes) {
      say("The " + label + " colour set could not be loaded.");
      return;
    }
    store(storageKey.colors(turn.key), bytes);
    turn.forgotten = false;
    startRun(turn);
    say("This turn now runs with the " + label + " colour set; \u201cForget saved colours\u201d goes back to its own.");
  });

  // ---- the keyboard as the mouse ----

  // Arrow keys: the driver's strides (Shift a pixel, Ctrl ten cells); Space and Enter
  // the left button, with Shift the right. Only while the screen or nothing has the
  // focus, so a button, a field or a list keeps its keys, and never with Alt or Meta.
  const arrowKeys = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
  function keysForTheScreen() {
    const a = document.activeElement;
    return !a || a === document.body || a === stage;
  }
  document.addEventListener("keydown", (e) => {
    if (!run || run.ended || !run.opened || !textScreen.hidden) return;
    if (e.altKey || e.metaKey || !keysForTheScreen()) return;
    const arrow = arrowKeys[e.key];
    if (arrow) {
      if (e.shiftKey && e.ctrlKey) return;
      e.preventDefault();
      run.hand(3, arrow[0], arrow[1], e.shiftKey ? 1 : e.ctrlKey ? 2 : 0);
      return;
    }
    if ((e.key === " " || e.key === "Enter") && !e.ctrlKey) {
      e.preventDefault();
      if (e.repeat || run.buttons) return;  // a held key is one press, as a held button
      run.hand(2, 0, 0, e.shiftKey ? 2 : 1);
      run.hand(2, 0, 0, 0);
    }
  });

  // What the browser test reads.
  window.vantor = {
    firstFrameMs: null,
    frames: 0,
    settled: () => !!run && (run.ended || (run.opened && run.settled && run.input.length === 0)),
    ended: () => !!run && run.ended,
    status: () => (run ? run.status : null),
    polls: () => (run ? run.polls : 0),
    inputTaken: () => !!run && run.input.length === 0,
    turnKey: () => (turn ? turn.key : null),
    pointer: () => (run && run.pointerAt ? { ...run.pointerAt } : null),
    changesShown: () => !!shownChanges,
  };

  layout();
  // A window too narrow for the picture and the panel side by side opens with the
  // panel closed; the bar's button opens it.
  if (stage.clientWidth < width) toggleSide();
  compileProgram().catch((e) => say("VANTOR could not be loaded: " + e.message));
  demoTurn().then((t) => {
    if (t.files.size === 0) {
      say("The demo turn could not be loaded: open this page through a web server (see the README), or open a turn.");
      return;
    }
    return startRun(t);
  }, (e) => say("The demo turn could not be loaded (" + e.message + "): open this page through a web server."));
})();
