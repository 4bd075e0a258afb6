// The browser page's sizes and speed, in Debian's chromium (headless):
//   - every file of the site gzipped (-9), the whole site without the
//     fonts, and what a first visit downloads at pixel ratio 1, 2 and 3,
//     fonts included (what the service worker gathers, and the screen's
//     own background);
//   - from navigation to a usable window on a warm cache (the page's
//     'kalto-ready' mark), median of LOADS;
//   - from a real key press to its result in the label (and from its text
//     event, where the page's own work starts), and to the next frame
//     after it, median of KEYS.
//   KALTO_NODE_MODULES=build-deps/npm node bench/web_bench.mjs build-web/site [LOADS] [KEYS]

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { require, serve } from '../tests/web/browser.mjs';
import { options } from '../tests/web/engines/chromium.mjs';

const { chromium } = require('playwright-core');

const [site, loads = '21', keys = '201'] = process.argv.slice(2);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Sizes.
const files = [];
const walk = (dir) => fs.readdirSync(dir, { withFileTypes: true }).forEach((entry) => {
  const file = path.join(dir, entry.name);
  if (entry.isDirectory()) walk(file);
  else files.push({ name: path.relative(site, file), gzipped: zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length });
});
walk(site);
const sum = (list) => list.reduce((total, file) => total + file.gzipped, 0);
const withoutFonts = files.filter((f) => !f.name.startsWith('fonts/'));
for (const file of files.sort((a, b) => b.gzipped - a.gzipped)) console.log(`${String(file.gzipped).padStart(8)}  ${file.name}`);
console.log(`site without fonts, gzipped: ${(sum(withoutFonts) / 1024).toFixed(1)} KB`);
// A first visit: what the service worker gathers (its list's third
// column), the worker itself, and the background of the screen's density.
const worker = fs.readFileSync(path.join(site, 'service-worker.js'), 'utf8');
const gathered = new Set([...worker.matchAll(/\["([^"]+)", "[0-9a-f]+", true\]/g)].map((m) => m[1]));
for (const ratio of [1, 2, 3]) {
  const background = ratio > 1 ? `pictures/fond@${ratio}x.png` : 'pictures/fond.png';
  const visit = files.filter((f) => gathered.has(f.name) || f.name === 'service-worker.js' || f.name === background);
  console.log(`a first visit at ratio ${ratio}, fonts included, gzipped: ${(sum(visit) / 1024).toFixed(1)} KB`);
}
console.log(`wasm gzipped: ${(files.find((f) => f.name === 'kalto-core.wasm').gzipped / 1024).toFixed(1)} KB`);

// Speed.
const server = await serve(path.resolve(site));
const browser = await chromium.launch(options);
const context = await browser.newContext();
const page = await context.newPage();
const url = `${server.url}?separator=,`;
await page.goto(url);  // fills the caches
await page.waitForSelector('html[data-ready="true"]');
const ready = [];
for (let i = 0; i < Number(loads); i += 1) {
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  ready.push(await page.evaluate(() => performance.getEntriesByName('kalto-ready')[0].startTime));
}
console.log(`navigation to a usable window, warm cache: median ${median(ready).toFixed(1)} ms of ${ready.length}`);

await page.evaluate(() => {
  window.keyTimes = [];
  const label = document.getElementById('LabelResultat1');
  let pressed = 0;
  let input = 0;
  document.addEventListener('keydown', () => { pressed = performance.now(); }, true);
  document.addEventListener('beforeinput', () => { input = performance.now(); }, true);
  new MutationObserver(() => {
    const shown = performance.now();
    const from = pressed;
    const handled = shown - input;
    requestAnimationFrame(() => window.keyTimes.push([shown - from, performance.now() - from, handled]));
  }).observe(label, { childList: true, characterData: true, subtree: true });
});
await page.focus('#EditDevise');
for (let i = 0; i < Number(keys); i += 1) {
  await page.keyboard.type(String(1 + (i % 9)));
  if (i % 50 === 49) {
    await page.locator('#EditDevise').selectText();
    await page.keyboard.press('Backspace');
  }
}
await page.waitForFunction((n) => window.keyTimes.length >= n, Number(keys));
const times = await page.evaluate(() => window.keyTimes);
console.log(`a key to its result: median ${median(times.map((t) => t[0])).toFixed(2)} ms ` +
            `(from the key's text event: ${median(times.map((t) => t[2])).toFixed(2)} ms), ` +
            `to the next frame: median ${median(times.map((t) => t[1])).toFixed(2)} ms, of ${times.length}`);
await browser.close();
await server.close();
