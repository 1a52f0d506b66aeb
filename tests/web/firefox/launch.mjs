// Debian's firefox-esr, driven by the puppeteer-core this folder installs, over
// WebDriver BiDi: what every Firefox test of the project starts from.
import { createRequire } from "node:module";

const puppeteer = createRequire(import.meta.url)("puppeteer-core");

export function launchFirefox(executablePath) {
  return puppeteer.launch({
    browser: "firefox",
    protocol: "webDriverBiDi",
    executablePath,
    headless: true,
    defaultViewport: { width: 1300, height: 1000 },
  });
}
