// The browser page's sizes, and its speed in the engine KALTO_ENGINE names
// (chromium, headless; firefox or webkit on a display of their own):
//   - every file of the site gzipped (-9), the whole site without the
//     fonts, and what a first visit downloads at pixel ratio 1, 2 and 3,
//     fonts included (what the service worker gathers, and the screen's
//     own background);
//   - from navigation to a usable window (the page's 'kalto-ready' mark)
//     on a warm cache, median of LOADS, and on a first visit in a fresh
//     browser, median of 5;
//   - from a real key press to its result in the label (and from its text
//     event, where the page's own work starts), and to the next frame
//     after it, median of KEYS.
//   KALTO_NODE_MODULES=build-deps/npm [KALTO_ENGINE=chromium] node bench/web_bench.mjs build-web/site [LOADS] [KEYS]
//   KALTO_ENGINE=firefox|webkit: bash tests/web/on_screen.sh node bench/web_bench.mjs ...

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { engine, launch, serve, waitUntil } from '../tests/web/browser.mjs';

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
const url = `${server.url}?separator=,`;
const readyAfter = async (page) => {
  await page.goto(url);
  await waitUntil(() => page.evaluate(() => document.documentElement.dataset.ready === 'true'), 'the window', 10);
  return page.evaluate(() => performance.getEntriesByName('kalto-ready')[0].startTime);
};
const cold = [];
for (let i = 0; i < 5; i += 1) {
  const fresh = await launch();
  cold.push(await readyAfter(await fresh.newPage()));
  await fresh.close();
}
const browser = await launch();
const page = await browser.newPage();
await readyAfter(page);  // fills the caches
const ready = [];
for (let i = 0; i < Number(loads); i += 1) ready.push(await readyAfter(page));
console.log(`${engine}: navigation to a usable window, warm cache: median ${median(ready).toFixed(1)} ms of ` +
            `${ready.length}; first visit: median ${median(cold).toFixed(1)} ms of ${cold.length}`);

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
  await page.type(String(1 + (i % 9)));
  if (i % 50 === 49) {
    await page.selectAll('#EditDevise');
    await page.press('Backspace');
  }
}
const times = await waitUntil(() => page.evaluate((n) => window.keyTimes.length >= n && window.keyTimes, Number(keys)),
                              'every key\'s result');
// Firefox's and WebKit's clocks step by a whole millisecond: the mean of
// many keys says more than their median there.
const mean = (values) => values.reduce((total, value) => total + value, 0) / values.length;
console.log(`${engine}: a key to its result: median ${median(times.map((t) => t[0])).toFixed(2)} ms, ` +
            `mean ${mean(times.map((t) => t[0])).toFixed(2)} ms ` +
            `(from the key's text event: median ${median(times.map((t) => t[2])).toFixed(2)}, mean ${mean(times.map((t) => t[2])).toFixed(2)} ms), ` +
            `to the next frame: median ${median(times.map((t) => t[1])).toFixed(2)} ms, of ${times.length}`);
if (page.problems.length) console.log(`${engine}: the console said: ${page.problems.join('; ')}`);
await browser.close();
await server.close();
