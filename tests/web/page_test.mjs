// The page in a real browser: the same clicks as a headless run give the same
// pixels on the canvas (a short script, then the soak's random hands), turns opened
// by picker, folder and drop run and are named in the bar, a fatal stop shows its
// text and "Exit" a cleared console, saved colours and the mouse speed are kept, a
// turn without colors.cfg starts with the player's colours, the download's progress
// is shown, the picture stays in the stage, and a page that nothing moves stays idle;
// beside the picture, the inspector, the keys, find, the ruler and the colour sets,
// and an axe-core audit of the page.
//
//   node page_test.mjs --vantor BIN --soak-script BIN --page DIR --source DIR --chromium PATH
import { spawnSync } from "node:child_process";
import { readFileSync, readdirSync, writeFileSync, mkdirSync, copyFileSync } from "node:fs";
import { existsSync, statSync } from "node:fs";
import { join } from "node:path";
import { gunzipSync, gzipSync } from "node:zlib";
import { dropFiles } from "./browser_hand.mjs";
import { readPalettePng } from "./png.mjs";
import { address, args, browser, canvasRgb, cdp, check, finish, headless, page, pageDir, perform, sameAsHeadless, samePixels,
         screenText, served, settled, source, turnFilesOf, vantor, work } from "./harness.mjs";

const browserCdp = await browser.newBrowserCDPSession();
// The CPU the browser's renderer processes use over ms, in cores.
async function idleCpu(ms) {
  const renderers = (await browserCdp.send("SystemInfo.getProcessInfo")).processInfo.filter((p) => p.type === "renderer");
  const ticks = () => renderers.reduce((sum, p) => {
    const fields = readFileSync(`/proc/${p.id}/stat`, "latin1").split(") ")[1].split(" ");
    return sum + Number(fields[11]) + Number(fields[12]);
  }, 0);
  const hz = Number(spawnSync("getconf", ["CLK_TCK"], { encoding: "latin1" }).stdout) || 100;
  const before = ticks(), from = performance.now();
  await page.waitForTimeout(ms);
  return (ticks() - before) / hz / ((performance.now() - from) / 1000);
}

// The picture's width in device pixels in a stage of w x h device pixels: a whole
// scale where it fills three quarters of the exact fit, else the exact fit.
function pictureWidth(w, h) {
  const fitW = Math.min(w, Math.floor((h * 640) / 480));
  const whole = Math.floor(Math.min(w / 640, h / 480));
  return whole >= 1 && 4 * 640 * whole >= 3 * fitW ? 640 * whole : fitW;
}

// A copy of a turn's files in the work folder, with the colors.cfg given.
function turnCopy(dir, name, colours) {
  const copy = join(work, name);
  mkdirSync(copy);
  for (const n of readdirSync(dir)) if (n !== "colors.cfg") copyFileSync(join(dir, n), join(copy, n));
  copyFileSync(colours, join(copy, "colors.cfg"));
  return copy;
}

async function textScreen() {
  await page.waitForFunction(() => window.vantor.ended(), null, { timeout: 20000 });
  return page.evaluate(() => ({
    shown: !document.getElementById("text-screen").hidden,
    text: document.getElementById("console").textContent,
    status: window.vantor.status(),
  }));
}

// The program ended in the page as it did headless: the same last frame, the same
// status, and its console text on the text screen.
async function sameEnding(reference, name) {
  const screen = await textScreen();
  samePixels(await canvasRgb(), readPalettePng(reference.last), `${name}: the last frame`);
  check(screen.shown, `${name}: the text screen is shown`);
  check(screen.status === reference.status, `${name}: status ${screen.status}, headless ${reference.status}`);
  check(screen.text === screenText(reference.stdout),
        `${name}: the text screen holds the console text ${JSON.stringify(screenText(reference.stdout))}` +
        ` (shown: ${JSON.stringify(screen.text)})`);
}

const demo = join(source, "examples/demo");
const menuSteps = [
  ["move 320 240"],
  ["click 300 300"],
  ["click 80 12"], ["move 400 300"],      // General
  ["click 140 12"], ["move 400 300"],     // Planet
  ["click 200 12"], ["move 400 300"],     // Fleet
  ["click 200 12", "move 200 28", "click 200 28"],  // Fleet: Show fleets/ships
  ["click 60 5"],                         // Battleships
  ["click 600 5"],                        // Done
];

try {
  // The demo turn: the welcome box, each menu opened and closed, one command, Exit.
  const start = Date.now();
  await page.goto(address);
  await settled();
  console.log(`first frame ${await page.evaluate(() => window.vantor.firstFrameMs.toFixed(0))} ms after the page was asked for; settled after ${Date.now() - start} ms`);
  await sameAsHeadless(demo, menuSteps, "demo");

  // Nothing moves: the page rests between polls, with no busy loop, and draws nothing.
  const frames0 = await page.evaluate(() => window.vantor.frames);
  await page.waitForTimeout(2500);
  const idle = await idleCpu(4000);
  console.log(`idle: the page's renderer processes use ${(idle * 100).toFixed(2)} % of a core`);
  check(idle < 0.02, "idle: the page uses less than 2 % of a core while nothing moves");
  check(await page.evaluate(() => window.vantor.frames) === frames0, "idle: no frame is drawn while nothing changes");

  const exit = headless(demo, [...menuSteps, ["click 20 12"]], "demo-exit");
  await perform("click 20 12");
  await sameEnding(exit, "Exit");
  // The program clears the console as it ends: "Start again" alone.
  check(await page.evaluate(() => document.getElementById("console").textContent) === "",
        "Exit: the text screen's console is cleared");

  // Start again: the same turn from its beginning.
  await page.click("#start-again");
  await settled();
  await perform("move 320 240");
  samePixels(await canvasRgb(), readPalettePng(exit.snapshots[0]), "Start again: the welcome box of the same turn");
} catch (e) {
  check(false, "the demo run: " + e.stack);
}

// A player's own turn by the file picker, the names in capitals as a DOS machine
// writes them: the same pixels as the desktop program on the same files.
try {
  const large = join(source, "examples/large");
  await page.setInputFiles("#open-files", turnFilesOf(large, (n) => n.toUpperCase()));
  await settled();
  check(await page.evaluate(() => document.getElementById("text-screen").hidden), "picker: the turn runs");
  const named = await page.textContent("#turn-name");
  check(named === "Kestrel Throne (#7), Turn 57, Year 2688", `picker: the bar names the turn by its listing's title (${named})`);
  await sameAsHeadless(large, [
    ["move 320 240"],
    ["click 300 300"],
    ["click 140 12", "move 140 42", "click 140 42"],  // Planet: Show max production
  ], "picker");

  // The arrow is drawn over the picture, tip on the pointer, and never into the frame.
  await perform("move 300 300");
  const arrow = await page.evaluate(() => {
    const d = document.getElementById("arrow").getContext("2d").getImageData(298, 298, 6, 6).data;
    const px = (x, y) => [...d.subarray(((y - 298) * 6 + x - 298) * 4, ((y - 298) * 6 + x - 298) * 4 + 4)];
    return { tip: px(300, 300), inside: px(301, 302), before: px(299, 300), above: px(300, 299) };
  });
  check(JSON.stringify(arrow) === JSON.stringify({ tip: [0, 0, 0, 255], inside: [255, 255, 255, 255],
                                                   before: [0, 0, 0, 0], above: [0, 0, 0, 0] }),
        "arrow: black tip on the pointer, white inside, nothing left of or above it " + JSON.stringify(arrow));

  // "Screenshot": a 640 x 480 PNG of the frame, named as the desktop names its own.
  const [shot] = await Promise.all([page.waitForEvent("download"), page.click("#screenshot")]);
  const shotFile = join(work, "screenshot.png");
  await shot.saveAs(shotFile);
  const png = readFileSync(shotFile);
  check(/^vantor-\d{8}-\d{6}\.png$/.test(shot.suggestedFilename()) &&
        png.subarray(1, 4).toString() === "PNG" && png.readUInt32BE(16) === 640 && png.readUInt32BE(20) === 480,
        `screenshot: ${shot.suggestedFilename()}, a 640 x 480 PNG`);

  // A whole-number scale where it fills three quarters of the stage's exact fit, else
  // the exact fit; centred in the page; no context menu over the picture.
  const view = await page.evaluate(() => {
    const box = document.getElementById("frame").getBoundingClientRect();
    const stage = document.getElementById("stage").getBoundingClientRect();
    const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    document.getElementById("frame").dispatchEvent(menu);
    return { w: box.width * devicePixelRatio, h: box.height * devicePixelRatio,
             stageW: Math.floor(stage.width * devicePixelRatio), stageH: Math.floor(stage.height * devicePixelRatio),
             left: box.left - stage.left, right: stage.right - box.right, menuPrevented: menu.defaultPrevented };
  });
  const wantW = pictureWidth(view.stageW, view.stageH);
  check(Math.abs(view.w - wantW) <= 1 && Math.abs(view.h - (wantW * 480) / 640) <= 1,
        `scale: the picture is ${view.w} x ${view.h} device pixels in a stage of ${view.stageW} x ${view.stageH} (${wantW} wide)`);
  check(Math.abs(view.left - view.right) <= 1, "scale: the picture is centred");
  check(view.menuPrevented, "no context menu over the picture");
  // "Full screen": the picture alone, still at a whole scale.
  await page.click("#full-screen");
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  // The picture follows the stage's new size once the page has laid it out again.
  const fullView = () => page.evaluate(() => {
    const stage = document.getElementById("stage").getBoundingClientRect();
    return { id: document.fullscreenElement.id, w: document.getElementById("frame").getBoundingClientRect().width * devicePixelRatio,
             stageW: Math.floor(stage.width * devicePixelRatio), stageH: Math.floor(stage.height * devicePixelRatio) };
  });
  let full = await fullView();
  for (let i = 0; i < 50 && Math.abs(full.w - pictureWidth(full.stageW, full.stageH)) > 1; ++i) {
    await page.waitForTimeout(100);
    full = await fullView();
  }
  check(full.id === "stage" && Math.abs(full.w - pictureWidth(full.stageW, full.stageH)) <= 1,
        `full screen: the stage alone, the picture ${full.w} pixels wide (${JSON.stringify(full)})`);
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
} catch (e) {
  check(false, "the picker run: " + e.stack);
}

// A fatal stop: the console's text on the text screen, status 1, as on the desktop.
try {
  const lone = join(work, "no-planets");
  mkdirSync(lone);
  for (const n of ["empire.txt", "colors.cfg"]) copyFileSync(join(source, "examples/demo", n), join(lone, n));
  const reference = headless(lone, [["move 320 240"]], "fatal");
  await page.setInputFiles("#open-files", turnFilesOf(lone, (n) => n.toUpperCase()));
  await sameEnding(reference, "fatal stop");
  check(reference.status === 1, "fatal stop: the desktop program's status is 1");
} catch (e) {
  check(false, "the fatal run: " + e.stack);
}

// Dropped on the page: files, or a folder through the folder picker.
try {
  const minimal = join(source, "tests/fixtures/minimal");
  await dropFiles(page, minimal);
  await page.waitForFunction(() => !window.vantor.ended(), null, { timeout: 20000 });
  await settled();
  await sameAsHeadless(minimal, [["move 320 240"], ["click 300 300"]], "drop");
  const unnamed = await page.textContent("#turn-name");
  check(unnamed === "a turn with no name in its files", `drop: files that state no turn are named so (${unnamed})`);

  const demoBox = join(source, "examples/demo-box");
  await page.setInputFiles("#open-folder", demoBox);
  await page.waitForFunction(() => !window.vantor.ended(), null, { timeout: 20000 });
  await settled();
  await sameAsHeadless(demoBox, [["move 320 240"], ["click 300 300"]], "folder");
  const folderName = await page.textContent("#turn-name");
  check(folderName === "demo-box", `folder: the bar names the turn by its folder (${folderName})`);
} catch (e) {
  check(false, "the drop and folder runs: " + e.stack);
}

// Colours saved by an editor are kept for the turn: in storage, as a download,
// and back after the page is opened again.
try {
  const saved = join(work, "demo-saved");
  mkdirSync(saved);
  for (const n of readdirSync(demo)) copyFileSync(join(demo, n), join(saved, n));
  await page.goto(address);
  await settled();
  await sameAsHeadless(saved, [
    ["move 320 240"],
    ["click 300 300"],
    ["click 80 12", "click 100 98", "move 438 200"],  // General: Set empire colors
    ["click 573 286"],                                 // the swatch of colour 14
    ["click 440 230"],                                 // the first half of the preview
    ["click 540 340"],                                 // Save
  ], "colours");
  const written = readFileSync(join(saved, "colors.cfg"));
  check(!written.equals(readFileSync(join(demo, "colors.cfg"))), "colours: the headless Save changed colors.cfg");
  // The demo is known by its empire.txt, as every turn is.
  const demoKey = await page.evaluate(() => "vantor.colors." + window.vantor.turnKey());
  check(demoKey !== "vantor.colors.demo", `colours: the demo's are kept by its empire.txt (${demoKey})`);
  await page.waitForFunction((key) => localStorage.getItem(key) !== null, demoKey, { timeout: 5000 });
  const kept = Buffer.from(await page.evaluate((key) => localStorage.getItem(key), demoKey), "base64");
  check(kept.equals(written), "colours: the browser keeps the bytes Save wrote");

  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download-colors")]);
  const file = join(work, "downloaded.cfg");
  await download.saveAs(file);
  check(download.suggestedFilename() === "colors.cfg" && readFileSync(file).equals(written),
        "colours: the download is colors.cfg with those bytes");

  await page.goto(address);
  await settled();
  await sameAsHeadless(saved, [["move 320 240"], ["click 300 300"]], "colours-kept");

  // The same files opened from disk are the same turn: the colours come with them.
  await page.setInputFiles("#open-files", turnFilesOf(demo));
  await page.waitForFunction(() => !window.vantor.ended() && document.getElementById("turn-name").textContent !== "the demo turn",
                             null, { timeout: 20000 });
  await settled();
  await sameAsHeadless(saved, [["move 320 240"], ["click 300 300"]], "colours-kept-from-disk");
  await page.goto(address);
  await settled();

  await page.click("#forget-colors");
  await page.waitForFunction((key) => localStorage.getItem(key) === null, demoKey, { timeout: 5000 });
  await settled();
  await sameAsHeadless(demo, [["move 320 240"], ["click 300 300"]], "colours-forgotten");
} catch (e) {
  check(false, "the colours run: " + e.stack);
}

// The Mouse dialog's speed is kept by the browser for every turn, as the desktop
// keeps it in its config file.
try {
  await page.goto(address);
  await settled();
  await sameAsHeadless(demo, [
    ["move 320 240"],
    ["click 300 300"],
    ["click 250 12", "move 279 113"],  // Mouse: the knob follows the hand
    ["click 279 400"],                 // held at the bottom of the slider: speed 5
  ], "speed");
  // The dialog may write the speed more than once; the last write is "5\n".
  await page.waitForFunction(() => localStorage.getItem("vantor.mouse-speed") === btoa("5\n"), null, { timeout: 5000 })
    .catch(() => {});
  const kept = Buffer.from(await page.evaluate(() => localStorage.getItem("vantor.mouse-speed")), "base64");
  check(kept.toString("latin1") === "5\n", `speed: the browser keeps "5\\n" (${JSON.stringify(kept.toString("latin1"))})`);

  // The next run starts at that speed: its Mouse dialog is the one a headless run
  // shows when opened again after setting 5.
  const again = headless(demo, [["move 320 240", "click 300 300", "click 250 12", "move 279 113", "click 279 400",
                                 "click 250 12"]], "speed-again");
  await page.goto(address);
  await settled();
  for (const line of ["move 320 240", "click 300 300", "click 250 12"]) await perform(line);
  samePixels(await canvasRgb(), readPalettePng(again.snapshots[0]), "speed: the next run's Mouse dialog shows 5");
} catch (e) {
  check(false, "the speed run: " + e.stack);
}

// Colours saved before the demo was known by its empire.txt come along to it.
try {
  const saved = readFileSync(join(work, "demo-saved", "colors.cfg"));
  await page.evaluate((b64) => { localStorage.clear(); localStorage.setItem("vantor.colors.demo", b64); }, saved.toString("base64"));
  await page.goto(address);
  await settled();
  await sameAsHeadless(join(work, "demo-saved"), [["move 320 240"], ["click 300 300"]], "colours-moved");
  check(await page.evaluate(() => localStorage.getItem("vantor.colors.demo") === null),
        "colours: the old demo key is given up for the empire.txt one");
} catch (e) {
  check(false, "the moved colours run: " + e.stack);
}

// A turn as downloaded from the board has no colors.cfg: it starts with the
// default table, or with the colours of the player's last turn opened.
try {
  const bare = (dir) => turnFilesOf(dir).filter((f) => f.name !== "colors.cfg");
  await page.evaluate(() => localStorage.clear());
  await page.goto(address);
  await settled();
  await page.setInputFiles("#open-files", bare(demo));
  await page.waitForFunction(() => document.getElementById("turn-name").textContent !== "the demo turn", null, { timeout: 20000 });
  await settled();
  check(await page.evaluate(() => !window.vantor.ended()), "no colors.cfg: the turn runs, no fatal stop");
  check(await page.textContent("#message") === "This turn came without colors.cfg: it starts with the default colours.",
        "no colors.cfg: the bar says the default colours are used");
  // data/colors.cfg is the default table; a headless run on the same files with it.
  const withDefault = turnCopy(demo, "default-colours", join(source, "data/colors.cfg"));
  await sameAsHeadless(withDefault, [["move 320 240"], ["click 300 300"]], "default-colours");

  // A turn of the player's own with other colours, then a bare one: those colours.
  const own = turnCopy(join(source, "examples/large"), "own-colours", join(work, "demo-saved", "colors.cfg"));
  await page.setInputFiles("#open-files", turnFilesOf(own));
  await page.waitForFunction(() => document.getElementById("turn-name").textContent.includes("Kestrel"), null, { timeout: 20000 });
  await settled();
  const demoBox = join(source, "examples/demo-box");
  await page.setInputFiles("#open-files", bare(demoBox));
  await page.waitForFunction(() => document.getElementById("message").textContent.includes("last turn"), null, { timeout: 20000 });
  await settled();
  check(await page.textContent("#message") === "This turn came without colors.cfg: it starts with the colours of the last turn opened.",
        "no colors.cfg: the bar says the last turn's colours are used");
  const withLast = turnCopy(demoBox, "last-colours", join(own, "colors.cfg"));
  await sameAsHeadless(withLast, [["move 320 240"], ["click 300 300"]], "last-turns-colours");
  // Kept as the turn's own: "Download colors.cfg" gives them.
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download-colors")]);
  const file = join(work, "bare-downloaded.cfg");
  await download.saveAs(file);
  check(readFileSync(file).equals(readFileSync(join(own, "colors.cfg"))), "no colors.cfg: the download is the colours it started with");
} catch (e) {
  check(false, "the no-colors.cfg runs: " + e.stack);
}

// The bar and the stage: every button by Tab, the drop hint legible over the
// picture, the picture inside the stage when a message wraps the bar.
try {
  await page.evaluate(() => localStorage.clear());  // no saved colours: nothing to forget
  await page.goto(address);
  await settled();
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
  const order = [];
  for (let i = 0; i < 6; ++i) {
    await page.keyboard.press("Tab");
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  check(JSON.stringify(order.slice(0, 4)) === JSON.stringify(["open-turn", "open-dir", "download-colors", "screenshot"]),
        `Tab: the bar's buttons in order (${order.join(", ")})`);
  // The browser hands its file choosers to the test once it is listening; a round
  // trip makes sure it is before a key is pressed.
  const choosers = [];
  const onChooser = (c) => choosers.push(c);
  page.on("filechooser", onChooser);
  await page.evaluate(() => 0);
  const chooserOf = async (id, key) => {
    const before = choosers.length;
    await page.focus(id);
    await page.keyboard.press(key);
    for (let i = 0; i < 200 && choosers.length === before; ++i) await page.waitForTimeout(100);
    return choosers.length > before ? choosers[choosers.length - 1] : null;
  };
  const chooser = await chooserOf("#open-turn", "Enter");
  check(chooser !== null && chooser.isMultiple(), "Tab: Enter on Open turn… opens the file chooser for several files");
  if (chooser) await chooser.setFiles([]);  // answered, as a cancel, before the next
  const folderChooser = await chooserOf("#open-dir", "Space");
  check(folderChooser !== null &&
        await folderChooser.element().evaluate((input) => input.id === "open-folder" && input.webkitdirectory),
        "Tab: Space on Open folder… opens the folder chooser");
  page.off("filechooser", onChooser);

  await page.evaluate(() => document.dispatchEvent(new DragEvent("dragenter", { bubbles: true, cancelable: true })));
  const hint = await page.evaluate(() => {
    const text = document.querySelector("#drop-hint span");
    return { shown: !document.getElementById("drop-hint").hidden, background: getComputedStyle(text).backgroundColor };
  });
  check(hint.shown && hint.background === "rgb(0, 0, 0)", `drop hint: shown on a black ground (${JSON.stringify(hint)})`);
  await page.evaluate(() => document.dispatchEvent(new DragEvent("dragleave", { bubbles: true })));

  // At 1280 x 1024 a refusal's message wraps the bar onto a second line.
  await page.goto(address);  // without the message of the cancelled chooser
  await settled();
  await page.setViewportSize({ width: 1280, height: 1024 });
  const barBefore = await page.evaluate(() => document.getElementById("bar").getBoundingClientRect().height);
  await page.setInputFiles("#open-files", [{ name: "notes.doc", mimeType: "text/plain", buffer: Buffer.from("notes") }]);
  await page.waitForFunction(() => document.getElementById("message").textContent !== "", null, { timeout: 5000 });
  await page.waitForTimeout(200);
  const fit = await page.evaluate(() => {
    const box = document.getElementById("frame").getBoundingClientRect();
    const stage = document.getElementById("stage").getBoundingClientRect();
    return { bar: document.getElementById("bar").getBoundingClientRect().height, top: box.top - stage.top,
             bottom: stage.bottom - box.bottom, w: box.width * devicePixelRatio,
             stageW: Math.floor(stage.width * devicePixelRatio), stageH: Math.floor(stage.height * devicePixelRatio) };
  });
  check(fit.bar > barBefore, `layout: the message wraps the bar (${barBefore} -> ${fit.bar} px)`);
  check(fit.top >= 0 && fit.bottom >= 0 && Math.abs(fit.top - fit.bottom) <= 2 &&  // a stage of fractional height
        Math.abs(fit.w - pictureWidth(fit.stageW, fit.stageH)) <= 1,
        `layout: the picture is inside the stage again and centred, at the page's scale (${JSON.stringify(fit)})`);
  await page.setViewportSize({ width: 1300, height: 1000 });
} catch (e) {
  check(false, "the bar and stage run: " + e.stack);
}

// Window sizes and a high-density screen: a whole scale in device pixels that fits.
for (const view of [{ width: 800, height: 600, deviceScaleFactor: 1 }, { width: 1920, height: 1080, deviceScaleFactor: 1 },
                    { width: 800, height: 600, deviceScaleFactor: 2 }]) {
  const what = `${view.width} x ${view.height} at ${view.deviceScaleFactor}x`;
  try {
    const other = await browser.newContext({ viewport: { width: view.width, height: view.height }, deviceScaleFactor: view.deviceScaleFactor });
    const p = await other.newPage();
    p.on("pageerror", (e) => check(false, `${what}: no error on the page: ` + e.message));
    await p.goto(address);
    await p.waitForFunction(() => window.vantor && window.vantor.settled(), null, { timeout: 20000 });
    const fit = await p.evaluate(() => {
      const box = document.getElementById("frame").getBoundingClientRect();
      const stage = document.getElementById("stage").getBoundingClientRect();
      return { w: box.width * devicePixelRatio, h: box.height * devicePixelRatio, top: box.top - stage.top,
               bottom: stage.bottom - box.bottom, left: box.left - stage.left, right: stage.right - box.right };
    });
    check(fit.w % 640 === 0 && fit.w / 640 === fit.h / 480 && fit.top >= 0 && fit.bottom >= 0 && fit.left >= 0 && fit.right >= 0,
          `${what}: the picture fits at a whole scale (${JSON.stringify(fit)})`);
    await other.close();
  } catch (e) {
    check(false, `the ${what} run: ` + e.stack);
  }
}

// Before any turn has started (the demo cannot be fetched): the buttons say so.
try {
  const other = await browser.newContext({ viewport: { width: 1300, height: 1000 } });
  const p = await other.newPage();
  const errors = [];
  p.on("pageerror", (e) => errors.push(e.message));
  await p.route("**/demo/**", (r) => r.fulfill({ status: 404, body: "" }));
  await p.goto(address);
  await p.waitForFunction(() => document.getElementById("message").textContent.includes("demo turn could not be loaded"),
                          null, { timeout: 20000 });
  await p.click("#download-colors");
  check(errors.length === 0, `no turn: "Download colors.cfg" throws nothing (${errors.join("; ")})`);
  check(await p.textContent("#message") === "No turn has started yet: wait for the demo turn, or open a turn.",
        "no turn: \"Download colors.cfg\" says why there is nothing to download");
  await other.close();
} catch (e) {
  check(false, "the no-turn run: " + e.stack);
}

// A slow link (1.5 Mbit/s): the download's progress is shown, then the picture.
try {
  const other = await browser.newContext({ viewport: { width: 1300, height: 1000 } });
  const p = await other.newPage();
  const net = await other.newCDPSession(p);
  await net.send("Network.enable");
  await net.send("Network.emulateNetworkConditions",
                 { offline: false, latency: 20, downloadThroughput: 1.5e6 / 8, uploadThroughput: 1.5e6 / 8 });
  await p.goto(address);
  await p.waitForFunction(() => {
    const bar = document.getElementById("loading-bar");
    return !document.getElementById("loading").hidden && bar.value > 0 && bar.value < bar.max;
  }, null, { timeout: 20000, polling: 50 });
  const shown = await p.textContent("#loading-text");
  const wasmKiB = Math.round(statSync(join(pageDir, "vantor.wasm")).size / 1024).toLocaleString("en");
  check(new RegExp(`^Loading VANTOR… \\d[\\d,]* of ${wasmKiB} KiB$`).test(shown),
        `slow link: the progress is said, out of vantor.wasm's ${wasmKiB} KiB ("${shown}")`);
  await p.waitForFunction(() => window.vantor && window.vantor.settled(), null, { timeout: 60000 });
  check(await p.evaluate(() => document.getElementById("loading").hidden), "slow link: the progress goes once the program runs");
  await other.close();
} catch (e) {
  check(false, "the slow link run: " + e.stack);
}

// A first visit loads the program alone; the extras' program (vantor-extras) comes
// when the page first asks it something, here the Game view's standings.
try {
  const other = await browser.newContext({ viewport: { width: 1300, height: 1000 } });
  const p = await other.newPage();
  served.sent.clear();
  await p.goto(address);
  await p.waitForFunction(() => window.vantor && window.vantor.settled(), null, { timeout: 60000 });
  await p.waitForFunction(() => window.vantor.turnKey() && document.getElementById("show-game"), null, { timeout: 30000 });
  await p.waitForTimeout(500);  // the turn kept, the service worker's copies taken
  const extras = ["/vantor-extras.js", "/vantor-extras.wasm"];
  check(served.sent.has("/vantor.wasm") && extras.every((f) => !served.sent.has(f)),
        `first visit: the program alone, no extras (${[...served.sent.keys()].filter((f) => f.includes("vantor")).join(", ")})`);
  await p.click("#show-game");
  await p.waitForFunction(() => window.vantor.game().drawnMs !== null, null, { timeout: 30000 });
  check(extras.every((f) => served.sent.has(f)), "first visit: the Game view loads the extras");
  await other.close();
} catch (e) {
  check(false, "the first visit's files: " + e.stack);
}

// Precompressed files, sent by a server that can: the page runs the same on them.
try {
  served.sendCompressed = true;
  served.sent.clear();
  await page.goto(address);
  await settled();
  await sameAsHeadless(demo, [["move 320 240"], ["click 300 300"]], "compressed");
  const wasm = served.sent.get("/vantor.wasm");
  check(wasm === readFileSync(join(pageDir, "vantor.wasm.gz")).length, `compressed: vantor.wasm sent as its .gz (${wasm} bytes)`);
  served.sendCompressed = false;
} catch (e) {
  served.sendCompressed = false;
  check(false, "the compressed run: " + e.stack);
}

// Beside the picture: the inspector says what stands under the pointer (mouse or
// keys) without touching the canvas, the keys drive every menu as the mouse does,
// find and the ruler answer from the program's tables, a colour set replaces the
// kept colours, turn text lands as text, and axe-core finds nothing serious.
const sideLines = () => page.evaluate(() =>
  [...document.querySelectorAll("#inspector p, #inspector h3, #inspector li")].map((e) => e.textContent));
try {
  await page.evaluate(() => localStorage.clear());
  await page.goto(address);
  await settled();
  check(await page.evaluate(() => document.getElementById("inspector").getAttribute("aria-live")) === "polite",
        "inspector: an ARIA live region");
  // The demo's 27-cell map: cells of 20 x 16, grid point of (x, y) at (20x + 25, 479 - 16y).
  const inspectorSteps = [["move 320 240"], ["click 300 300"], ["move 305 335"], ["move 425 287"], ["move 425 255"],
                          ["move 45 463"], ["move 20 300"]];
  const said = [
    null, null,
    ["Sector (14,9)", "Planets", "Vexhold: empire #4, max production 150, year seen 3127, ARs 40, GBs 12, current production 150, " +
     "stored points 1212, year scouted 3127",
     "Fleets", "Fleet 1: Guard Star 1, BB=4 CA=2 DD=6, to (14,9), travel time None", "Fleet 2: None, DD=2 SC=1",
     "Fleet 4: Colonize, DD=1 ET=2, to (11,20), 3 years",
     "Starbases", "1    1st Fleet        (14,9)         (14,9)        0    Orbiting Vexhold",
     "Reports", "- Vexhold produced 150 points this year and built 2 battleships / -   and 1 ETAC.  Points stored on the planet, 1212."],
    ["Sector (20,12)", "Fleets", "Fleet 5: Invade, BB=6 CA=4 DD=8 TT=6 AR=12, to (20,14), 1 year",
     "Fleet 6: Bombard, BB=3 DD=2, to (20,14), 1 year", "Reports",
     "- The 5th Fleet, with the 6th Fleet in company, has reached its / -   staging sector south of Reaver's Nest." +
     "  The orders to invade and / -   to bombard the planet stand for next year."],
    ["Sector (20,14)", "Planets", "Reaver's Nest: empire #6, max production 95, year seen 3127, ARs 24, GBs 8, " +
     "current production 91, stored points ?, year scouted 3127"],
    ["Sector (1,1): nothing here."],
    ["Off the map."],
  ];
  const reference = headless(demo, inspectorSteps, "inspector");
  for (let i = 0; i < inspectorSteps.length; ++i) {
    for (const line of inspectorSteps[i]) await perform(line);
    if (said[i]) {
      const lines = await sideLines();
      check(JSON.stringify(lines) === JSON.stringify(said[i]), `inspector: after "${inspectorSteps[i]}" (${JSON.stringify(lines)})`);
    }
    samePixels(await canvasRgb(), readPalettePng(reference.snapshots[i]), `inspector: the canvas after "${inspectorSteps[i]}"`);
  }
  // Closed, the panel leaves the picture as it was.
  await page.click("#inspector-toggle");
  await page.waitForTimeout(200);
  check(await page.evaluate(() => document.getElementById("inspector-panel").hidden &&
                                  document.getElementById("inspector-toggle").getAttribute("aria-expanded") === "false"),
        "inspector: the toggle hides the panel");
  samePixels(await canvasRgb(), readPalettePng(reference.snapshots[inspectorSteps.length - 1]), "inspector: the canvas with the panel closed");
  await page.click("#inspector-toggle");
  await page.waitForTimeout(200);
  samePixels(await canvasRgb(), readPalettePng(reference.snapshots[inspectorSteps.length - 1]), "inspector: the canvas with the panel open again");

  // Find: a planet name, a fleet number, a sector; Enter in the field is the field's.
  const before = await canvasRgb();
  const pointerBefore = await page.evaluate(() => window.vantor.pointer());
  const finds = [
    { what: "Reaver's Nest", result: "Sector (20,14), outlined on the picture.", box: [415, 247, 21, 17], first: "Sector (20,14)" },
    { what: "5", result: "Sector (20,12), outlined on the picture.", box: [415, 279, 21, 17], first: "Sector (20,12)" },
    { what: "1, 1", result: "Sector (1,1), outlined on the picture.", box: [35, 455, 21, 17], first: "Sector (1,1): nothing here." },
    { what: "30,2", result: "Sector (30,2): not on this map (1 to 27).", box: null, first: "Sector (30,2): nothing here." },
    { what: "Nowhere", result: "Nothing in this turn is called \u201cNowhere\u201d.", box: null, first: "Sector (30,2): nothing here." },
  ];
  for (const f of finds) {
    await page.fill("#find-text", f.what);
    await page.focus("#find-text");
    await page.keyboard.press("Enter");
    await page.waitForFunction((r) => document.getElementById("find-result").textContent === r, f.result, { timeout: 5000 })
      .catch(() => {});
    const got = await page.evaluate(() => {
      const o = document.getElementById("found-outline"), frame = document.getElementById("frame").getBoundingClientRect();
      const b = o.getBoundingClientRect(), k = 640 / frame.width;
      return { result: document.getElementById("find-result").textContent, shown: !o.hidden,
               box: [b.left - frame.left, b.top - frame.top, b.width, b.height].map((v) => Math.round(v * k)) };
    });
    check(got.result === f.result, `find "${f.what}": ${JSON.stringify(got.result)}`);
    check(got.shown === (f.box !== null) && (!f.box || JSON.stringify(got.box) === JSON.stringify(f.box)),
          `find "${f.what}": the outline ${f.box ? "over the cell box " + JSON.stringify(f.box) : "hidden"} (${JSON.stringify(got)})`);
    check((await sideLines())[0] === f.first, `find "${f.what}": the inspector shows "${f.first}"`);
  }
  check((await canvasRgb()).equals(before), "find: the canvas is untouched");
  check(JSON.stringify(await page.evaluate(() => window.vantor.pointer())) === JSON.stringify(pointerBefore),
        "find: keys typed in the field move no pointer");

  // The ruler: the Range sort's distance; the turn files state no rule for the time.
  const rulers = [
    ["Vexhold", "Reaver's Nest", "From (14,9) to (20,14): distance 7"],
    ["20,12", "20,14", "From (20,12) to (20,14): distance 2"],
    ["5", "1", "From (20,12) to (14,9): distance 6"],
  ];
  for (const [from, to, said] of rulers) {
    await page.fill("#ruler-from", from);
    await page.fill("#ruler-to", to);
    await page.click("#ruler-go");
    const text = await page.textContent("#ruler-result");
    check(text === said + ", as the fleet list's Range sort counts it. Travel time: the turn files do not say by what" +
                   " rule a distance and a speed become years; the listing states each fleet's own.",
          `ruler ${from} to ${to}: ${JSON.stringify(text)}`);
  }
  await page.fill("#ruler-to", "Atlantis");
  await page.click("#ruler-go");
  check(await page.textContent("#ruler-result") === "Nothing in this turn is called \u201cAtlantis\u201d.", "ruler: an unknown name is said");

  // axe-core over the whole page as it runs, panel open.
  await page.evaluate(readFileSync(join(source, "tests/web/node_modules/axe-core/axe.min.js"), "utf8"));
  const audit = await page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ["violations"] });
    return r.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(" ")) }));
  });
  const serious = audit.filter((v) => v.impact === "serious" || v.impact === "critical");
  console.log(`axe-core: ${audit.length} violation(s): ${JSON.stringify(audit)}`);
  check(serious.length === 0, `axe-core: no serious or critical violation (${JSON.stringify(serious)})`);
} catch (e) {
  check(false, "the inspector run: " + e.stack);
}

// The keyboard alone, one command of each menu, to the same screens as a headless run
// of the same key lines: the keys go where the mouse clicks, from wherever the
// program has put the pointer.
try {
  await page.goto(address);
  await settled();
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
  const cw = 20, ch = 16;  // the demo's cells
  const keyLines = (from, to) => {
    const lines = [];
    const go = (distance, cell, minus, plus) => {
      const name = distance < 0 ? minus : plus;
      let left = Math.abs(distance);
      for (; left >= 10 * cell; left -= 10 * cell) lines.push("key Ctrl+" + name);
      for (; left >= cell; left -= cell) lines.push("key " + name);
      for (; left > 0; --left) lines.push("key Shift+" + name);
    };
    go(to.x - from.x, cw, "Left", "Right");
    go(to.y - from.y, ch, "Up", "Down");
    return lines;
  };
  const commands = [
    ["General: Other empires, closed by a click", [[80, 12], [80, 84], [320, 400]]],
    ["Planet: Show max production, a band by the right button, then Done", [[140, 12], [150, 43], [59, 12, "right"], [612, 12]]],
    ["Fleet: Show destination, then Done", [[200, 12], [200, 56], [600, 6]]],
  ];
  const steps = [["hold 64", "key Space"]];
  for (const line of steps[0]) await perform(line);
  const shots = [await canvasRgb()];
  let reached = true;
  for (const [, clicks] of commands) {
    const step = [];
    for (const [x, y, button] of clicks) {
      for (const line of keyLines(await page.evaluate(() => window.vantor.pointer()), { x, y })) {
        step.push(line);
        await perform(line);
      }
      const at = await page.evaluate(() => window.vantor.pointer());
      if (at.x !== x || at.y !== y) reached = false;
      const click = button === "right" ? "key Shift+Enter" : "key Enter";
      step.push(click, "hold 20");
      await perform(click);
      await perform("hold 20");
    }
    steps.push(step);
    shots.push(await canvasRgb());
  }
  check(reached, "keys: the arrows take the pointer to every click's place");
  const reference = headless(demo, steps, "keys");
  for (let i = 0; i < steps.length; ++i)
    samePixels(shots[i], readPalettePng(reference.snapshots[i]), `keys: ${i ? commands[i - 1][0] : "the welcome box closed by Space"}`);
  check(reference.status === 0, "keys: the headless run of the same key lines ends well");
} catch (e) {
  check(false, "the keyboard run: " + e.stack);
}

// A colour set in place of the kept colours: the turn starts again with it, as the
// desktop program runs with that colors.cfg; turn text stays text in the inspector.
try {
  await page.evaluate(() => localStorage.clear());
  await page.goto(address);
  await settled();
  await page.selectOption("#color-set", "deuteranopia");
  await page.waitForFunction(() => window.vantor.settled() && document.getElementById("message").textContent !== "",
                             null, { timeout: 20000 });
  const set = join(source, "data/color-sets/deuteranopia/colors.cfg");
  const kept = await page.evaluate(() => localStorage.getItem("vantor.colors." + window.vantor.turnKey()));
  check(kept !== null && Buffer.from(kept, "base64").equals(readFileSync(set)), "colour set: kept as this turn's colours");
  check(await page.textContent("#message") ===
        "This turn now runs with the Deuteranopia colour set; \u201cForget saved colours\u201d goes back to its own.",
        "colour set: the bar says so");
  check(await page.inputValue("#color-set") === "deuteranopia", "colour set: the list shows the set in use");
  await sameAsHeadless(turnCopy(demo, "demo-deuteranopia", set), [["move 320 240"], ["click 300 300"]], "colour-set");

  // A planet whose name is markup: the inspector shows the characters.
  const marked = join(work, "demo-markup");
  mkdirSync(marked);
  for (const n of readdirSync(demo)) copyFileSync(join(demo, n), join(marked, n));
  const planets = readFileSync(join(demo, "planet.txt"), "latin1").replaceAll("Reaver's Nest ", "<i>Reaver</i>s");
  writeFileSync(join(marked, "planet.txt"), planets, "latin1");
  await page.setInputFiles("#open-files", turnFilesOf(marked));
  await settled();
  await perform("move 320 240");
  await perform("click 300 300");
  await perform("move 425 255");
  const lines = await sideLines();
  check(lines[2] === "<i>Reaver</i>s: empire #6, max production 95, year seen 3127, ARs 24, GBs 8, current production 91, " +
                     "stored points ?, year scouted 3127" &&
        await page.evaluate(() => document.querySelector("#inspector i") === null),
        `inspector: a name with markup is shown as text (${JSON.stringify(lines[2])})`);
} catch (e) {
  check(false, "the colour set run: " + e.stack);
}

// The soak's random hand, the same in the page and headless: every menu, panel and
// editor a player reaches, compared after every step, and the same colours saved.
const soaks = [
  { seed: 11, sample: "examples/demo" },
  { seed: 12, sample: "examples/demo" },
  { seed: 13, sample: "examples/demo" },
  { seed: 21, sample: "examples/large", picked: true },  // the 45-cell map, by the file picker
  { seed: 31, sample: "examples/demo-box", picked: true },
];
for (const { seed, sample, picked } of soaks) {
  try {
    const own = join(source, sample), turn = join(work, `soak-${seed}`);
    mkdirSync(turn);
    for (const n of readdirSync(own)) copyFileSync(join(own, n), join(turn, n));
    const script = spawnSync(args["soak-script"], [String(seed), "150"], { encoding: "latin1" }).stdout;
    const lines = script.split("\n").filter((l) => l.trim());
    await page.evaluate(() => localStorage.clear());
    await page.goto(address);
    await settled();
    if (picked) {
      const demoKey = await page.evaluate(() => window.vantor.turnKey());
      await page.setInputFiles("#open-files", turnFilesOf(own));
      await page.waitForFunction((demoKey) => window.vantor.turnKey() !== demoKey, demoKey, { timeout: 20000 });
      await settled();
    }
    const steps = lines.slice(0, -1).map((l) => [l]);
    const reference = headless(turn, [...steps, lines.slice(-1)], `soak-${seed}`);
    let differing = 0, busy = 0;
    for (let i = 0; i < steps.length; ++i) {
      const rested = await perform(steps[i][0]).catch((e) => {
        throw new Error(`step ${i + 1}, "${steps[i][0]}": ${e.message}`);
      });
      // A program still at work is between frames: only a resting screen is compared.
      if (!rested) {
        ++busy;
        continue;
      }
      const png = readPalettePng(reference.snapshots[i]), canvas = await canvasRgb();
      if (!Buffer.from(png.rgb).equals(canvas)) {
        samePixels(canvas, png, `soak ${seed}: after step ${i + 1}, "${steps[i][0]}"`);
        ++differing;
        break;
      }
    }
    check(differing === 0, `soak ${seed} on ${sample}: ${steps.length} steps, the same pixels after each that ` +
                           `ended at rest (${busy} ended with the program at work)`);
    // "Exit" ends the run from the main loop; inside a command the click is the
    // command's, and the run goes on, in the page as headless.
    await perform(lines[lines.length - 1]);
    if (await page.evaluate(() => window.vantor.ended())) await sameEnding(reference, `soak ${seed}: Exit`);
    else samePixels(await canvasRgb(), readPalettePng(reference.last), `soak ${seed}: the last click, inside a command`);
    const saved = readFileSync(join(turn, "colors.cfg"));
    if (!saved.equals(readFileSync(join(own, "colors.cfg")))) {
      const kept = await page.evaluate(() => localStorage.getItem("vantor.colors." + window.vantor.turnKey()));
      check(kept !== null && Buffer.from(kept, "base64").equals(saved), `soak ${seed}: the browser keeps the colours saved`);
    }
  } catch (e) {
    check(false, `the soak run ${seed}: ` + e.stack);
  }
}


// Kept turns: each turn opened is kept in the browser by its identity; a newer turn of
// the same empire lists the changes since the kept one beside the canvas, and a change
// chosen outlines its cell over the canvas, which stays as the program drew it.
// The demo a year on, Ysolde won by empire 4.
function newerDemo() {
  return turnFilesOf(demo).map((f) => {
    let text = f.buffer.toString("latin1").replace(/Year 3127/g, "Year 3128");
    if (f.name === "planet.txt") text = text.replace(/Ysolde                #8 /g, "Ysolde                #4 ");
    return { ...f, buffer: Buffer.from(text, "latin1") };
  });
}
try {
  await page.setViewportSize({ width: 1300, height: 1000 });
  await page.goto(address);
  await settled();
  await page.evaluate(() => new Promise((resolve) => {
    const del = indexedDB.deleteDatabase("vantor-turns");
    del.onsuccess = del.onerror = del.onblocked = () => resolve();
  }));
  await page.goto(address);  // the demo turn, Year 3127, kept
  await settled();
  await page.waitForTimeout(500);
  check(!(await page.evaluate(() => window.vantor.changesShown())), "kept turns: no changes for the first turn kept");
  await page.setInputFiles("#open-files", newerDemo());
  await page.waitForFunction(() => window.vantor.changesShown(), null, { timeout: 30000 });
  await settled();
  const listed = await page.evaluate(() => ({
    title: document.getElementById("changes-title").textContent,
    items: [...document.querySelectorAll("#change-list button")].map((b) => b.textContent),
  }));
  check(listed.title === "Changes since Year 3127, turn 31", `kept turns: the list's title (${listed.title})`);
  check(listed.items.includes("(2,12) Ysolde: won from #8"), `kept turns: the planet won (${JSON.stringify(listed.items)})`);
  const open = await canvasRgb();
  await page.click("#change-list button >> text=Ysolde");
  const outline = await page.evaluate(() => {
    const box = document.getElementById("outline").getBoundingClientRect();
    const frame = document.getElementById("frame").getBoundingClientRect();
    const s = frame.width / 640;
    return { shown: !document.getElementById("outline").hidden, cell: document.getElementById("outline").dataset.cell,
             x: Math.round((box.left - frame.left) / s), y: Math.round((box.top - frame.top) / s),
             w: Math.round(box.width / s), h: Math.round(box.height / s) };
  });
  // The 27-cell map: the cell box of (2, 12) is (55, 279)-(75, 295).
  check(outline.shown && outline.cell === "2,12" && outline.x === 55 && outline.y === 279 && outline.w === 21 &&
        outline.h === 17, `kept turns: the chosen change's cell outlined (${JSON.stringify(outline)})`);
  check(open.equals(await canvasRgb()), "kept turns: the canvas is the same with a change outlined");
  check((await sideLines())[0] === "Sector (2,12)", `kept turns: the chosen change's sector in the inspector (${(await sideLines())[0]})`);
  // Only the changes are numbered: each group a heading over its numbered list, numbered on.
  const numbering = await page.evaluate(() => [...document.querySelectorAll("#change-list ol")].map((ol) =>
    ({ start: ol.start, items: ol.children.length, allChanges: [...ol.children].every((li) => li.querySelector("button")),
       heading: ol.previousElementSibling && ol.previousElementSibling.tagName })));
  check(numbering.length >= 1 && numbering.every((g, i) => g.allChanges && g.heading === "H3" &&
                                                    g.start === 1 + numbering.slice(0, i).reduce((n, o) => n + o.items, 0)),
        `kept turns: the changes numbered, the headings not (${JSON.stringify(numbering)})`);
  await page.click("#close-changes");
  check(await page.evaluate(() => document.getElementById("changes").hidden && document.getElementById("outline").hidden),
        "kept turns: Close takes the list and the outline away");
  check(open.equals(await canvasRgb()), "kept turns: the canvas is the same with the list closed");
  await page.click("#show-kept");
  await page.waitForFunction(() => document.querySelectorAll("#kept-list button").length > 0, null, { timeout: 5000 });
  // One column beside the stage: the kept turns under the inspector, at its left edge.
  const column = await page.evaluate(() => {
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    const stage = box("stage"), inspector = box("inspector-panel"), kept = box("kept");
    return { stageRight: stage.right, inspectorLeft: inspector.left, keptLeft: kept.left,
             inspectorBottom: inspector.bottom, keptTop: kept.top };
  });
  check(column.inspectorLeft >= column.stageRight && column.keptLeft === column.inspectorLeft &&
        column.keptTop >= column.inspectorBottom, `side column: the kept turns under the inspector, beside the stage (${JSON.stringify(column)})`);
  const keptNames = await page.evaluate(() => [...document.querySelectorAll("#kept-list li")].map((li) => li.textContent));
  check(keptNames.some((n) => n.startsWith("Empire #4, Year 3127, turn 31")) &&
        keptNames.some((n) => n.startsWith("Empire #4, Year 3128, turn 31")), `kept turns: both listed (${JSON.stringify(keptNames)})`);
  await page.click("#kept-list li:has-text('Year 3127') button");
  await page.waitForFunction(() => ![...document.querySelectorAll("#kept-list li")].some((li) => li.textContent.includes("Year 3127")),
                             null, { timeout: 5000 });
  check(true, "kept turns: Forget takes a kept turn away");
  await page.click("#show-kept");
  // With the inspector closed too the column holds nothing: it goes, and the stage has the width.
  await page.click("#inspector-toggle");
  check(await page.evaluate(() => document.getElementById("side").hidden &&
                                  document.getElementById("stage").getBoundingClientRect().right === window.innerWidth),
        "side column: gone when it holds nothing, the stage as wide as the page");
  await page.click("#inspector-toggle");
} catch (e) {
  check(false, "kept turns: " + e.stack);
}

// A turn kept under an earlier key (its files' hashes once taken another way) is kept
// once when the same turn is opened again: under today's key.
try {
  const keptOf = () => page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("vantor-turns", 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const all = open.result.transaction("turns", "readonly").objectStore("turns").getAll();
      all.onerror = () => reject(all.error);
      all.onsuccess = () => resolve(all.result.map((k) => ({ key: k.key, year: k.year })));
    };
  }));
  const today = (await keptOf()).find((k) => k.year === 3128);
  await page.evaluate((key) => new Promise((resolve, reject) => {
    const open = indexedDB.open("vantor-turns", 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction("turns", "readwrite").objectStore("turns");
      const got = store.get(key);
      got.onsuccess = () => {
        store.put({ ...got.result, key: "4-3128-31-earlier-hashes" }).onsuccess = () => resolve();
      };
    };
  }), today.key);
  check((await keptOf()).filter((k) => k.year === 3128).length === 2, "kept turns: a copy under an earlier key");
  await page.setInputFiles("#open-files", newerDemo());
  let again = [];
  for (let i = 0; i < 100 && (again = (await keptOf()).filter((k) => k.year === 3128)).length !== 1; ++i)
    await page.waitForTimeout(100);
  check(again.length === 1 && again[0].key === today.key,
        `kept turns: opened again, kept once under today's key (${JSON.stringify(again)})`);
} catch (e) {
  check(false, "kept turns, earlier keys: " + e.stack);
}

// While the program shows a box, a live region says its text, as the program states
// it (the command's name and the box's lines), never read off the canvas; the
// accessibility tree has it, and the canvas's name.
const shownText = () => page.evaluate(() =>
  [...document.querySelectorAll("#shown h3, #shown p")].map((e) => e.textContent));
try {
  await page.evaluate(() => localStorage.clear());
  await page.goto(address);
  await settled();
  for (const line of ["move 320 240", "click 300 300"]) await perform(line);
  check((await shownText()).length === 0, "live region: nothing said at the map");
  await perform("click 80 12");
  const menu = await shownText();
  check(menu[0] === "General command menu" && menu.includes("Read all reports"), `live region: the General menu (${JSON.stringify(menu)})`);
  await perform("click 100 56");
  const report = await shownText();
  const reportLines = readFileSync(join(demo, "report.txt"), "latin1").split(/\r?\n/);
  const first = reportLines.indexOf("Fleet report, 5th Fleet in Sector (20,12)");
  check(report[0] === "General: Read all reports" &&
        JSON.stringify(report.slice(1)) === JSON.stringify(reportLines.slice(first + 1, first + 4)),
        `live region: the report reader's block (${JSON.stringify(report)})`);
  await perform("click 610 139");  // Done
  await perform("click 140 12");
  await perform("click 150 28");
  await perform("click 305 335");  // Vexhold, (14,9)
  const info = await shownText();
  const row = readFileSync(join(demo, "planet.txt"), "latin1").split(/\r?\n/).find((l) => l.startsWith("14, 9"));
  check(info[0] === "Planet: Info on a planet" && info[1].startsWith("Coord ") && info[2].startsWith(" X,Y   Planet Name") &&
        info[3] === "14,9" + row.slice(5), `live region: planet info (${JSON.stringify(info)})`);
  const tree = (await cdp.send("Accessibility.getFullAXTree")).nodes;
  const named = (n) => (n.name && n.name.value) || "";
  check(tree.some((n) => n.role.value === "image" && named(n).startsWith("The VANTOR screen")) ||
        tree.some((n) => n.role.value === "img" && named(n).startsWith("The VANTOR screen")),
        "accessibility tree: the canvas is named");
  // The tree's names collapse runs of blanks, as a screen reader reads them.
  const spoken = (t) => t.replace(/\s+/g, " ").trim();
  check(tree.some((n) => spoken(named(n)) === spoken("14,9" + row.slice(5))), "accessibility tree: the planet's row is in it");
  await perform("move 300 300");
  check((await shownText()).length === 0, "live region: quiet again once the box is closed");
} catch (e) {
  check(false, "the live region run: " + e.stack);
}

// On a phone (390 x 844 at ratio 3, touch): the picture across the width, the side
// column under it and never over the bar; a tap is a left click, a long press a
// right click, and with "Right click" on a tap is one too.
try {
  const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                                           hasTouch: true });
  const p = await phone.newPage();
  p.on("pageerror", (e) => check(false, "phone: no error on the page: " + e.message));
  const phoneSettled = () => p.waitForFunction(() => window.vantor && window.vantor.settled(), null, { timeout: 20000 });
  await p.goto(address);
  await phoneSettled();
  const fit = await p.evaluate(() => {
    const f = document.getElementById("frame").getBoundingClientRect();
    return { w: f.width, h: f.height, left: f.left, canvas: [document.getElementById("frame").width, document.getElementById("frame").height],
             rendering: getComputedStyle(document.getElementById("frame")).imageRendering };
  });
  check(Math.abs(fit.w - 390) <= 0.5 && Math.abs(fit.h - 292.5) <= 0.5 && Math.abs(fit.left) <= 0.5,
        `phone: the picture fills the width (${JSON.stringify(fit)})`);
  check(fit.canvas[0] === 640 && fit.canvas[1] === 480 && fit.rendering === "pixelated",
        `phone: the canvas keeps its 640 x 480 pixels, drawn pixelated (${JSON.stringify(fit)})`);
  // Two fingers are the browser's: the page may be zoomed, over the picture too.
  const zoom = await p.evaluate(() => ({ touchAction: getComputedStyle(document.getElementById("stage")).touchAction,
                                         viewport: document.querySelector("meta[name=viewport]").content }));
  check(zoom.touchAction === "pinch-zoom" && !/user-scalable\s*=\s*no|maximum-scale\s*=\s*1(\D|$)/.test(zoom.viewport),
        `phone: pinch zoom is left to the browser (${JSON.stringify(zoom)})`);
  await p.tap("#inspector-toggle");
  await p.tap("#show-kept");
  await p.waitForFunction(() => !document.getElementById("kept").hidden, null, { timeout: 5000 });
  const uncovered = async () => p.evaluate(() => [...document.querySelectorAll("#bar button")].filter((b) => !b.hidden).map((b) => {
    const r = b.getBoundingClientRect(), hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return hit === b || b.contains(hit) ? null : b.id;
  }).filter((id) => id));
  const side = await p.evaluate(() => ({ sideTop: document.getElementById("side").getBoundingClientRect().top,
                                         pictureBottom: document.getElementById("frame").getBoundingClientRect().bottom }));
  check(side.sideTop >= side.pictureBottom - 0.5, `phone: the side column under the picture (${JSON.stringify(side)})`);
  check((await uncovered()).length === 0, `phone: nothing covers the bar (${await uncovered()})`);
  await p.evaluate(() => { const w = document.getElementById("workspace"); w.scrollTop = w.scrollHeight; });
  check((await uncovered()).length === 0, `phone: nothing covers the bar, scrolled down (${await uncovered()})`);
  await p.evaluate(() => { document.getElementById("workspace").scrollTop = 0; });

  const touchCdp = await phone.newCDPSession(p);
  const pointAt = async (x, y) => {
    const box = await p.locator("#frame").boundingBox();
    return { x: box.x + ((x + 0.5) * box.width) / 640, y: box.y + ((y + 0.5) * box.height) / 480 };
  };
  const touchAt = async (x, y, holdMs) => {
    const point = await pointAt(x, y);
    await touchCdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
    await p.waitForTimeout(holdMs);
    await touchCdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await p.waitForTimeout(100);
    await phoneSettled();
  };
  await touchAt(300, 300, 50);  // the welcome box closes on any click
  check(await p.evaluate(() => window.vantor.lastPress()) === 1, "phone: a tap is a left click");
  await touchAt(80, 12, 900);  // a long press on "General"
  check(await p.evaluate(() => window.vantor.lastPress()) === 2, "phone: a long press is a right click");
  const reference = headless(demo, [["move 320 240", "click 300 300", "click 80 12 right"]], "phone");
  samePixels(await canvasRgb(p), readPalettePng(reference.snapshots[0]), "phone: the long press opened the General menu");
  await touchAt(300, 300, 50);  // off the menu: it closes
  await p.tap("#right-click");
  check(await p.getAttribute("#right-click", "aria-pressed") === "true", "phone: the right-click toggle is on");
  await touchAt(300, 300, 50);
  check(await p.evaluate(() => window.vantor.lastPress()) === 2, "phone: with the toggle on, a tap is a right click");
  await phone.close();
} catch (e) {
  check(false, "the phone run: " + e.stack);
}

// The page is small: its files together, compressed as a server would send them;
// each precompressed file is its file.
{
  let total = 0, raw = 0;
  const names = ["index.html", "page.css", "icon.png", "vantor.wasm", "colors.cfg",
                 ...readdirSync(pageDir).filter((n) => n.endsWith(".js")),  // vantor.js, page.js and its modules
                 ...readdirSync(join(pageDir, "demo")).filter((n) => !/\.(gz|br)$/.test(n)).map((n) => "demo/" + n),
                 ...readdirSync(join(source, "data/color-sets")).map((n) => "color-sets/" + n + "/colors.cfg")];
  for (const name of names) {
    const bytes = readFileSync(join(pageDir, name));
    raw += bytes.length;
    total += gzipSync(bytes, { level: 9 }).length;
    if (name !== "icon.png")
      check(existsSync(join(pageDir, name + ".gz")) && gunzipSync(readFileSync(join(pageDir, name + ".gz"))).equals(bytes),
            `size: ${name}.gz holds ${name}`);
  }
  console.log(`size: the page's files are ${(raw / 1024).toFixed(0)} KiB, ${(total / 1024).toFixed(0)} KiB compressed`);
  check(total < 2 * 1024 * 1024, "size: below 2 MB compressed");
}

await finish();
