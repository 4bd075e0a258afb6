// What the browser tests share: the site served on 127.0.0.1 by a server of
// the test's own, the engine KALTO_ENGINE names (chromium, firefox or
// webkit: Debian's browsers, driven from the npm modules that
// scripts/install-deps.sh puts in KALTO_NODE_MODULES, no browser download),
// and waiting for a condition with a deadline that stretches with the
// machine's load (KALTO_TEST_SLOWDOWN).

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const modules = process.env.KALTO_NODE_MODULES;
if (!modules) throw new Error('KALTO_NODE_MODULES names the folder that holds the browser drivers and axe-core');
export const require = createRequire(path.join(modules, 'node_modules') + path.sep);

export const slowdown = Number(process.env.KALTO_TEST_SLOWDOWN) ||
  Math.min(10, Math.max(2, os.loadavg()[0] / os.cpus().length * 2));

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png', '.ttf': 'font/ttf', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json',
  '.copyright': 'text/plain; charset=utf-8',
};

// Serves `root` on a free port of 127.0.0.1 until close().
export async function serve(root) {
  const requests = [];
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    const relative = path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, '');
    let file = path.join(root, relative);
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                              'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(response);
  });
  server.keepAliveTimeout = 100;
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

export const engine = process.env.KALTO_ENGINE || 'chromium';

// A step or a check that this engine's driver cannot play: the run says so
// and why, and counts it apart from what passed.
export class EngineUnsupported extends Error {}

// The browser went away under a check (seen: MiniBrowser's WebDriver
// session ending on a busy machine): the engine starts a new one for the
// next page, and the check is played again, once.
export class BrowserLost extends Error {}

// The engine's browser (tests/web/engines/): newPage() gives a page with
// one interface in every engine (goto, evaluate, click, focus, selectAll,
// press, type, keypad, setClipboard, clipboard, accessible, role, mouse,
// problems, close).
export async function launch() {
  const { launch: launchEngine } = await import(`./engines/${engine}.mjs`);
  return launchEngine();
}

// A page at `url`, once the window is built; its errors and warnings, the
// engine's too, fail the test.
export async function openWindow(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await waitUntil(() => page.evaluate(() => document.documentElement.dataset.ready === 'true'), 'the window', 10);
  return page;
}

// Waits until `condition()` holds (it may be async); fails with `what`
// (or what the function `what` says then).
export async function waitUntil(condition, what, seconds = 5) {
  const deadline = Date.now() + seconds * 1000 * slowdown;
  let last;
  for (;;) {
    try {
      last = await condition();
      if (last) return last;
    } catch (error) {
      last = error;
    }
    if (Date.now() > deadline) {
      const said = typeof what === 'function' ? await what() : what;
      throw new Error(`timed out: ${said}${last instanceof Error ? ` (${last.message})` : ''}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Runs the named checks in order, each reported; the process fails when
// any does. A check this engine cannot play is reported with the reason.
export async function runChecks(checks) {
  let failed = 0;
  let unplayable = 0;
  for (const [name, check] of checks) {
    const started = Date.now();
    try {
      try {
        await check();
      } catch (error) {
        if (!(error instanceof BrowserLost)) throw error;
        console.log(`note: ${error.message}; "${name}" is played again in a new browser`);
        await check();
      }
      console.log(`ok   ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      if (error instanceof EngineUnsupported) {
        unplayable += 1;
        console.log(`not played in ${engine}: ${name}\n     ${error.message}`);
        continue;
      }
      failed += 1;
      console.log(`FAIL ${name}\n     ${String(error.stack ?? error).split('\n').join('\n     ')}`);
    }
  }
  const passed = checks.length - failed - unplayable;
  console.log(`${engine}: ${passed} of ${checks.length} passed, ${failed} failed, ${unplayable} not playable here`);
  process.exitCode = failed ? 1 : 0;
}
