// The page in a second engine: Debian's firefox-esr, driven by puppeteer-core over
// WebDriver BiDi. vantor.html, alone in a folder and opened from disk with every
// other request refused, and the served page, each run the demo turn click for
// click as a headless run does; a turn dropped on vantor.html is kept, and opened
// from disk again it is listed and runs from the Game view; the served page opens
// again through its service worker with the server gone.
//
//   node firefox_test.mjs --vantor BIN --page DIR --source DIR --firefox PATH
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { launchFirefox } from "./firefox/launch.mjs";
import { checker, dropFiles, handOn, headless, sameAsHeadless, servePage, settled, waitInPage } from "./browser_hand.mjs";

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const { source, page: pageDir, vantor } = args;
const work = mkdtempSync(join(tmpdir(), "vantor-firefox-"));
const { check, finish } = checker();
const steps = [["move 320 240"], ["click 300 300"], ["click 250 12"]];
const reference = headless(vantor, work, join(source, "examples/demo"), steps, "demo");
check(reference.status === 0, "the headless run of the steps ends well");

const browser = await launchFirefox(args.firefox);

async function newPage(name) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on("pageerror", (e) => check(false, `${name}: no error on the page: ${e.message}`));
  return { context, page };
}

// ---- vantor.html from disk ----
try {
  const folder = mkdtempSync(join(work, "single-"));
  copyFileSync(join(pageDir, "vantor.html"), join(folder, "vantor.html"));
  const url = pathToFileURL(join(folder, "vantor.html")).href;
  const { context, page } = await newPage("vantor.html in firefox");
  const asked = [];
  await page.setRequestInterception(true);
  page.on("request", (r) => {
    if (r.url() === url || r.url().startsWith("data:") || r.url().startsWith("blob:")) return r.continue();
    asked.push(r.url());
    return r.abort();
  });
  await page.goto(url);
  await settled(page);
  await sameAsHeadless(page, await handOn(page), reference, steps, "vantor.html in firefox", check);
  check(asked.length === 0, `vantor.html in firefox: asks for nothing beyond itself (${asked.slice(0, 5).join(", ")})`);

  // A turn dropped on it is kept: opened from disk again, it is listed, and the Game
  // view's slider starts it as a headless run of it shows it.
  const boxed = join(source, "examples/demo-box");
  const boxedSteps = [["move 320 240"], ["click 300 300"]];
  const boxedRun = headless(vantor, work, boxed, boxedSteps, "boxed");
  await dropFiles(page, boxed);
  await waitInPage(page, () => !!window.vantor.turnKey() && !window.vantor.turnKey().startsWith("demo"));
  await settled(page);
  const label = await page.evaluate(() => document.getElementById("turn-name").textContent);
  await waitInPage(page, (label) => new Promise((resolve) => {
    const open = indexedDB.open("vantor-turns", 1);
    open.onsuccess = () => {
      const all = open.result.transaction("turns").objectStore("turns").getAll();
      all.onsuccess = () => resolve(all.result.some((k) => k.label === label));
    };
    open.onerror = () => resolve(false);
  }), label);
  await page.reload();
  await settled(page);
  await page.click("#show-kept");
  await waitInPage(page, () => document.querySelectorAll("#kept-list li").length >= 2);
  const listed = await page.evaluate(() => [...document.querySelectorAll("#kept-list li")].map((li) => li.textContent));
  check(listed.some((n) => n.includes(`(${label})`)), `vantor.html in firefox: opened again, the kept turn is listed (${listed.join("; ")})`);
  await page.click("#show-game");
  await waitInPage(page, () => document.querySelector("#game-charts svg") !== null);
  const at = await page.evaluate((label) => {
    const slider = document.getElementById("game-turn");
    for (let i = 0; i <= Number(slider.max); ++i) {
      slider.value = String(i);
      slider.dispatchEvent(new Event("input"));
      if (document.getElementById("game-turn-shown").textContent.endsWith(`(${label})`)) {
        slider.dispatchEvent(new Event("change"));
        return i;
      }
    }
    return -1;
  }, label);
  check(at >= 0, `vantor.html in firefox: the kept turn is on the Game view's slider (${at})`);
  await waitInPage(page, (label) => document.getElementById("turn-name").textContent === label && window.vantor.settled(), label);
  await sameAsHeadless(page, await handOn(page), boxedRun, boxedSteps, "vantor.html in firefox, the kept turn", check);
  await context.close();
} catch (e) {
  check(false, "vantor.html in firefox: " + e.stack);
}

// ---- the served page, then again with the server gone ----
try {
  const server = await servePage(pageDir);
  const { context, page } = await newPage("served page in firefox");
  await page.goto(server.address);
  await settled(page);
  await sameAsHeadless(page, await handOn(page), reference, steps, "served page in firefox", check);
  check(await page.evaluate(async () => !!(await navigator.serviceWorker.ready).active),
        "served page in firefox: its service worker is active");
  await server.stop();
  await page.reload();
  await settled(page);
  await sameAsHeadless(page, await handOn(page), reference, steps, "served page in firefox, offline", check);
  await context.close();
} catch (e) {
  check(false, "served page in firefox: " + e.stack);
}

await browser.close();
rmSync(work, { recursive: true, force: true });
finish();
