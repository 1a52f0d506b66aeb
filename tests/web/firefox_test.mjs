// The page in a second engine: Debian's firefox-esr, driven by puppeteer-core over
// WebDriver BiDi. vantor.html, alone in a folder and opened from disk with every
// other request refused, and the served page, each run the demo turn click for
// click as a headless run does; the served page opens again through its service
// worker with the server gone.
//
//   node firefox_test.mjs --vantor BIN --page DIR --source DIR --firefox PATH
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { launchFirefox } from "./firefox/launch.mjs";
import { checker, handOn, headless, sameAsHeadless, servePage, settled } from "./browser_hand.mjs";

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
