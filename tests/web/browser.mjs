// What the browser tests share: the site served on 127.0.0.1 by a server of
// the test's own, Debian's chromium driven by playwright-core (installed by
// scripts/install-deps.sh into KALTO_NODE_MODULES, no browser download),
// and waiting for a condition with a deadline that stretches with the
// machine's load (KALTO_TEST_SLOWDOWN).

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const modules = process.env.KALTO_NODE_MODULES;
if (!modules) throw new Error('KALTO_NODE_MODULES names the folder that holds playwright-core and axe-core');
export const require = createRequire(path.join(modules, 'node_modules') + path.sep);
const { chromium } = require('playwright-core');

export const slowdown = Number(process.env.KALTO_TEST_SLOWDOWN) ||
  Math.min(10, Math.max(2, os.loadavg()[0] / os.cpus().length * 2));

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png', '.ttf': 'font/ttf', '.webmanifest': 'application/manifest+json',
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

// Debian's chromium, headless, with a profile of its own that the browser
// removes at close; nothing reaches beyond this machine.
const browserOptions = {
  executablePath: process.env.KALTO_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--disable-default-apps'],
};

export async function launch() {
  return chromium.launch(browserOptions);
}

// A browser that keeps its profile in `profile` (as an installed site
// needs), and its one context.
export async function launchWithProfile(profile, options) {
  return chromium.launchPersistentContext(profile, { ...browserOptions, ...options });
}

// A page at `url`, once the window is built; the page's errors fail the test.
export async function openWindow(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => { if (message.type() === 'error') problems.push(`console: ${message.text()}`); });
  page.problems = problems;
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 10000 * slowdown });
  return page;
}

// Waits until `condition()` holds (it may be async); fails with `what`.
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
    if (Date.now() > deadline) throw new Error(`timed out: ${what}${last instanceof Error ? ` (${last.message})` : ''}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Runs the named checks in order, each reported; the process fails when
// any does.
export async function runChecks(checks) {
  let failed = 0;
  for (const [name, check] of checks) {
    const started = Date.now();
    try {
      await check();
      console.log(`ok   ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      failed += 1;
      console.log(`FAIL ${name}\n     ${String(error.stack ?? error).split('\n').join('\n     ')}`);
    }
  }
  console.log(`${checks.length - failed} of ${checks.length} passed`);
  process.exitCode = failed ? 1 : 0;
}
