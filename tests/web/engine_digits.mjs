// The digits driver (tests/conversion/digits_driver.cpp) built to
// WebAssembly, run where KALTO_ENGINE names (node, chromium, firefox or
// webkit), its lines printed as the native driver prints them: the inputs
// in slices of blocks side by side, in node processes or in the page's
// web workers.
//   engine_digits.mjs DRIVER_JS INPUTS   (for tests/conversion/same_digits.sh)

import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { engine, launch, serve, waitUntil } from './browser.mjs';

const [driver, inputs] = process.argv.slice(2);
const blocks = Math.ceil(Number(inputs) / 10000);
// The other engines' runs share the machine.
const size = Math.ceil(blocks / Math.min(blocks, Math.max(1, Math.floor(os.cpus().length / 3))));
const slices = [];
for (let first = 0; first < blocks; first += size) slices.push([Number(inputs), first, Math.min(size, blocks - first)]);

// Each slice's { status, lines }.
async function inNode() {
  const run = promisify(execFile);
  return Promise.all(slices.map(async (slice) => {
    const { stdout } = await run(process.execPath, ['--no-experimental-fetch', driver, ...slice.map(String)],
                                 { maxBuffer: 1 << 26 });
    return { status: 0, lines: stdout.split('\n').slice(0, -1) };
  }));
}

async function inBrowser() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kalto-digits-'));
  const here = path.dirname(fileURLToPath(import.meta.url));
  for (const file of [driver, driver.replace(/\.js$/, '.wasm'), path.join(here, 'digits_worker.js')]) {
    fs.copyFileSync(file, path.join(root, path.basename(file)));
  }
  fs.writeFileSync(path.join(root, 'index.html'),
                   '<!doctype html><meta charset="utf-8"><link rel="icon" href="data:,"><title>digits</title>\n');
  const server = await serve(root);
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(server.url);
    await page.evaluate((all) => {
      window.digits = { done: [], failures: [], expected: all.length };
      all.forEach((slice, index) => {
        const worker = new Worker('digits_worker.js');
        worker.onmessage = ({ data }) => { window.digits.done[index] = data; worker.terminate(); };
        worker.onerror = (event) => { window.digits.failures.push(String(event.message)); };
        worker.postMessage(slice);
      });
    }, slices);
    // About a second a block for one worker on a busy machine, and a margin.
    const { done, failures } = await waitUntil(() => page.evaluate(() => {
      const { done, failures, expected } = window.digits;
      return (failures.length || done.filter(Boolean).length === expected) && { done, failures };
    }), 'the workers to end', 60 + 2 * size);
    if (failures.length) throw new Error(`a worker failed: ${failures.join('; ')}`);
    if (page.problems.length) throw new Error(page.problems.join('\n'));
    return done;
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(root, { recursive: true, force: true });
  }
}

const done = engine === 'node' ? await inNode() : await inBrowser();
for (const slice of done) process.stdout.write(slice.lines.map((line) => `${line}\n`).join(''));
const failed = done.filter((slice) => slice.status !== 0);
for (const slice of failed) console.error(`a slice ended with status ${slice.status}: ${slice.lines.at(-1)}`);
process.exitCode = failed.length ? 1 : 0;
