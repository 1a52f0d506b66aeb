// ---- the program: its download, its instances, and every call into one ----
import { el } from "./dom.js";

let compiled = null;  // the compiled program, shared by every instance
let extras = null;    // the extras' one instance, once asked for

// Streaming needs the server to call the file application/wasm; not every one does.
function compileFile(name, fetched) {
  const plain = () => fetched(name).then((r) => {
    if (!r.ok) throw new Error(name + ": " + r.status + " " + r.statusText);
    return r.arrayBuffer();
  }).then((b) => WebAssembly.compile(b));
  return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetched(name)).catch(plain) : plain();
}

export function compileProgram() {
  if (!compiled) {
    compiled = compileFile("vantor.wasm", fetchCounted);
    compiled.then(() => { el("loading").hidden = true; }, () => {
      compiled = null;
      el("loading").hidden = true;
    });
  }
  return compiled;
}

// The page's extras (the changes since a kept turn, the standings, an ally's merge:
// page_bindings.h) are a program of their own, loaded when first asked for, so that
// the first visit and its first frame wait for none of it. Its one instance runs
// nothing and answers.
export function extrasInstance() {
  if (!extras) {
    extras = Promise.all([import("./vantor-extras.js"), compileFile("vantor-extras.wasm", (name) => fetch(name))])
      .then(([script, program]) => createInstance(program, { print: () => {} }, script.default));
    extras.catch(() => { extras = null; });
  }
  return extras;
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

// KiB in whole numbers, thousands parted by commas as in English. Number's
// toLocaleString builds a formatter on every call, which costs the first frame
// dearly on a slow machine: this is called for every piece of the download.
const kib = (n) => String(Math.round(n / 1024)).replace(/\B(?=(\d{3})+$)/g, ",");

function showLoading(received, total) {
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

// An instance of the compiled program, its main not yet called; options are the
// module's (print, preRun, vantorPage, ...); create is its script's maker (vantor.js's
// unless told).
export function createInstance(program, options, create = createVantor) {
  return create({
    noInitialRun: true,
    printErr: (line) => console.warn(line),
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(program, imports).then((instance) => receive(instance));
      return {};
    },
    ...options,
  });
}

// A string in the instance's memory, NUL-ended UTF-8; the caller frees it.
export function copyString(m, text) {
  const size = m.lengthBytesUTF8(text) + 1, at = m._malloc(size);
  m.stringToUTF8(text, at, size);
  return at;
}

// An argument as the export takes it: a number as it is, a string copied into the
// instance's memory, a list of strings as a NULL-ended array of them (argv). What
// is allocated is noted in held, to be freed after the call.
function argumentOf(m, arg, held) {
  if (typeof arg === "string") {
    const at = copyString(m, arg);
    held.push(at);
    return at;
  }
  if (!Array.isArray(arg)) return arg;
  const list = m._malloc(4 * (arg.length + 1));
  held.push(list);
  arg.forEach((a, i) => {
    const at = argumentOf(m, a, held);  // before the store: an allocation may grow the memory
    m.HEAPU32[(list >> 2) + i] = at;
  });
  m.HEAPU32[(list >> 2) + arg.length] = 0;
  return list;
}

// Every call into an instance of the program (page_bindings.h, and main).
//
// The page's exports are called straight, never through ccall. The running instance
// is built with Asyncify and is asked between two of its polls, while its main
// sleeps; ccall would see that sleep and take main's wake-up for the end of the
// call. A straight call runs and returns, whether main sleeps or no main runs (the
// page's second instance, for kept turns).
//
// returns "json": the answer is text (JSON) and comes back parsed; "text": it comes back
// as text. The answer is null when the instance cannot answer (it ended, or stopped
// unexpectedly).
//
// sleeps: the export sleeps in its polls: main alone. It goes through ccall with
// async, whose promise ends with the run, however many times it slept on the way.
export function callProgram(m, name, args = [], { returns = "number", sleeps = false } = {}) {
  const held = [];
  try {
    const words = args.map((a) => argumentOf(m, a, held));
    // main's arguments stay: they are the program's for as long as it runs.
    if (sleeps) return m.ccall(name, "number", words.map(() => "number"), words, { async: true });
    const value = m["_" + name](...words);
    if (returns === "number") return value;
    return returns === "json" ? JSON.parse(m.UTF8ToString(value)) : m.UTF8ToString(value);
  } catch (e) {
    return sleeps ? Promise.reject(e) : null;
  } finally {
    if (!sleeps) for (const at of held) m._free(at);
  }
}

// The compilation starts as the page's script is first run, ahead of everything
// else it does (index.html has the download start with the page itself).
compileProgram();
