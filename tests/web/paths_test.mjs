// What the page does beyond the scenario table, through the browser's own
// paths in chromium: the hints' timing, the error box's keys and focus,
// Copy, a drop too long for a box, the layout at 1x and on phones, moving
// and closing the window, the link, the Content-Security-Policy, and the
// site working offline once visited and being installable.
//   node paths_test.mjs SITE_DIR PRINT_LAYOUT.js

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { launch, launchWithProfile, openWindow, runChecks, serve, slowdown, waitUntil } from './browser.mjs';

const [site, layoutTool] = process.argv.slice(2);
const table = JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', layoutTool], { encoding: 'utf8' }));
const server = await serve(site);
const browser = await launch();
const context = await browser.newContext({ permissions: ['clipboard-read', 'clipboard-write'],
                                           viewport: { width: 800, height: 600 } });
const url = `${server.url}?separator=,`;

function check(condition, what) {
  if (!condition) throw new Error(what);
}

async function withWindow(run, where = url, within = context) {
  const page = await openWindow(within, where);
  try {
    await run(page);
    check(page.problems.length === 0, page.problems.join('\n'));
  } finally {
    await page.close();
  }
}

const rectOf = (page, id) => page.evaluate((name) => {
  const form = document.getElementById('MainForm').getBoundingClientRect();
  const r = document.getElementById(name).getBoundingClientRect();
  return { left: r.left - form.left, top: r.top - form.top, width: r.width, height: r.height };
}, id);

const errorOpen = (page) => page.evaluate(() => document.getElementById('errorBox').open);

await runChecks([
  ['each control stands where the layout table puts it, at 1x and centred', () => withWindow(async (page) => {
    const layout = await page.evaluate(() => ({
      form: document.getElementById('MainForm').getBoundingClientRect().toJSON(),
      view: { width: innerWidth, height: innerHeight },
    }));
    check(layout.form.width === 390 && layout.form.height === 307, `the window is ${layout.form.width} x ${layout.form.height}`);
    check(Math.abs(layout.form.left - (layout.view.width - 390) / 2) <= 1, 'the window is not centred');
    for (const control of table.controls) {
      const [left, top, width, height] = control.rect;
      const shown = await rectOf(page, control.name);
      const sized = control.kind !== 'autoLabel' && control.kind !== 'link';
      const off = Math.max(Math.abs(shown.left - left), Math.abs(shown.top - top),
                           sized ? Math.abs(shown.width - width) : 0, Math.abs(shown.height - height));
      check(off <= 1, `${control.name} stands at ${JSON.stringify(shown)}, the table says ${control.rect}`);
    }
  })],

  ['a hint shows after 500 ms of rest and goes 2500 ms later', () => withWindow(async (page) => {
    await page.evaluate(() => {
      const hint = document.getElementById('hoverHint');
      window.hintTimes = {};
      document.getElementById('Label1').addEventListener('pointermove', () => { window.hintTimes.moved = performance.now(); });
      new MutationObserver(() => {
        window.hintTimes[hint.hidden ? 'hidden' : 'shown'] ??= performance.now();
      }).observe(hint, { attributes: true, attributeFilter: ['hidden'] });
    });
    const box = await page.locator('#Label1').boundingBox();
    await page.mouse.move(box.x + 10, box.y + 5);
    const times = await waitUntil(() => page.evaluate(() => window.hintTimes.hidden && window.hintTimes), 'the hint to show and go', 10);
    // The page's clock runs in steps of 0.1 ms, and the times are noted a
    // little after the page's own: 5 ms either way.
    check(times.shown - times.moved >= 495, `shown ${times.shown - times.moved} ms after the pointer rested`);
    const shown = times.hidden - times.shown;
    check(shown >= 2495 && shown < 2500 + 500 * slowdown, `shown for ${shown} ms`);
    check(await page.textContent('#hoverHint') === 'Clickez pour aller sur mon site...', 'the hint\'s text');
  })],

  ['the error box: the maker\'s caption, focus on OK, Escape and Return close it and the focus goes back', () =>
    withWindow(async (page) => {
      for (const key of ['Escape', 'Enter']) {
        await page.focus('#EditDevise');
        await page.keyboard.type('12');
        await page.evaluate(() => navigator.clipboard.writeText('x'));
        await page.keyboard.press('Shift+Insert');
        await waitUntil(() => errorOpen(page), 'the error box');
        check(await page.textContent('#errorCaption') === 'https://maker.tarnovelle.example', 'the caption');
        check(await page.textContent('#errorText') === "'12x' is not a valid floating point value.", 'the text');
        check(await page.evaluate(() => document.activeElement.id) === 'errorOk', 'OK has the focus');
        await page.keyboard.type('9');  // the box behind is out of reach
        check(await page.inputValue('#EditDevise') === '12x', 'a key reached the box behind the error box');
        await page.keyboard.press(key);
        await waitUntil(async () => !(await errorOpen(page)), `${key} to close the box`);
        check(await page.evaluate(() => document.activeElement.id) === 'EditDevise', 'the focus is back in the box');
        await page.locator('#EditDevise').selectText();
        await page.keyboard.press('Delete');
      }
    })],

  ['the browser\'s own shortcuts still work in a box', () => withWindow(async (page) => {
    await page.evaluate(() => addEventListener('keydown', (e) => { window.lastKey = `${e.key}:${e.defaultPrevented}`; }));
    await page.focus('#EditEuro');
    await page.keyboard.press('Control+KeyF');
    check(await page.evaluate(() => window.lastKey) === 'f:false', 'Ctrl+F is taken from the browser');
  })],

  ['Copy on a result puts its amount on the clipboard', () => withWindow(async (page) => {
    await page.focus('#EditDevise');
    await page.keyboard.type('1000');
    await page.click('#LabelResultat1', { button: 'right' });
    await waitUntil(() => page.isVisible('#copyAction'), 'the menu');
    check(await page.textContent('#copyAction') === 'Copy', 'the menu\'s entry');
    await page.click('#copyAction');
    await waitUntil(async () => (await page.evaluate(() => navigator.clipboard.readText())) === '152,45',
      'the amount on the clipboard');
    check(await page.isHidden('#copyMenu'), 'the menu stays');
    // Without a mouse: Shift+F10 or the menu key in a box offers its result.
    for (const key of ['Shift+F10', 'ContextMenu']) {
      await page.evaluate(() => navigator.clipboard.writeText('x'));
      await page.focus('#EditDevise');
      await page.keyboard.press(key);
      await waitUntil(() => page.isVisible('#copyAction'), `${key} opens the menu`);
      check(await page.textContent('#copyAction') === 'Copy 152,45', `the menu's entry after ${key}`);
      await page.keyboard.press('Enter');
      await waitUntil(async () => (await page.evaluate(() => navigator.clipboard.readText())) === '152,45',
        `the result on the clipboard after ${key}`);
      check(await page.evaluate(() => document.activeElement.id) === 'EditDevise', 'the focus back in the box');
    }
  })],

  ['a drop of 40,000 characters is refused whole', () => withWindow(async (page) => {
    await page.evaluate(() => {
      const source = document.createElement('textarea');
      source.id = 'dragSource';
      source.value = '7'.repeat(40000);
      Object.assign(source.style, { position: 'fixed', left: '0', top: '0', width: '80px', height: '40px', zIndex: '100' });
      document.body.append(source);
      source.select();
    });
    await page.dragAndDrop('#dragSource', '#EditEuro');
    await waitUntil(() => errorOpen(page), 'the error box');
    check(await page.textContent('#errorText') === 'The text is too long for an amount: 40000 characters, at most 32767.',
      'the refusal');
    check(await page.inputValue('#EditEuro') === '', 'the box took part of the drop');
  })],

  ['a press on the bare surface moves the window; the close picture hides it and a button brings it back', () =>
    withWindow(async (page) => {
      check(await page.evaluate(() => getComputedStyle(document.getElementById('Image3')).cursor) === 'pointer', 'the close picture\'s cursor');
      await page.click('#Image3');
      await waitUntil(() => page.isVisible('#reopen'), 'the way back');
      check(await page.isHidden('#MainForm'), 'the window still shows');
      await Promise.all([page.waitForEvent('load'), page.click('#reopen')]);
      await page.waitForSelector('html[data-ready="true"]');
      check(await page.isVisible('#MainForm'), 'the window is not back');
      const before = await page.locator('#MainForm').boundingBox();
      await page.mouse.move(before.x + 60, before.y + 40);
      await page.mouse.down();
      await page.mouse.move(before.x + 110, before.y + 70, { steps: 4 });
      await page.mouse.up();
      const after = await page.locator('#MainForm').boundingBox();
      check(after.x - before.x === 50 && after.y - before.y === 30, `moved by ${after.x - before.x}, ${after.y - before.y}`);
      // Thrown far off, it keeps a corner in the page.
      await page.mouse.move(after.x + 60, after.y + 40);
      await page.mouse.down();
      await page.mouse.move(after.x + 3000, after.y + 3000, { steps: 4 });
      await page.mouse.up();
      const thrown = await page.locator('#MainForm').boundingBox();
      check(thrown.x === 800 - 40 && thrown.y === 600 - 40, `thrown to ${thrown.x}, ${thrown.y}`);
    })],

  ['the link opens the author\'s address in a new tab, with no way back to the page', () => withWindow(async (page) => {
    const link = await page.evaluate(() => {
      const a = document.getElementById('Label2');
      return { href: a.href, target: a.target, rel: a.rel, cursor: getComputedStyle(a).cursor, text: a.textContent };
    });
    check(link.href === 'https://author.tarnovelle.example/' && link.text === 'https://author.tarnovelle.example', link.href);
    check(link.target === '_blank' && link.rel === 'noopener' && link.cursor === 'pointer', JSON.stringify(link));
    const opened = context.waitForEvent('page');
    await page.click('#Label2');
    const tab = await opened;
    check(await tab.evaluate(() => window.opener === null), 'the new tab can reach the page');
    await tab.close();
  })],

  ['no inline script runs, and the policy allows only the site itself', () => withWindow(async (page) => {
    const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
    check(policy.includes("default-src 'self'") && policy.includes("script-src 'self' 'wasm-unsafe-eval'"), policy);
    const ran = await page.evaluate(() => new Promise((resolve) => {
      document.addEventListener('securitypolicyviolation', () => resolve('refused'), { once: true });
      const script = document.createElement('script');
      script.textContent = 'window.inlineRan = true';
      document.head.append(script);
      setTimeout(() => resolve(window.inlineRan ? 'ran' : 'refused'), 500);
    }));
    check(ran === 'refused', 'an inline script ran');
    page.problems.length = 0;  // the refusal's own console message
    const outside = server.requests.filter((p) => !fs.existsSync(path.join(site, p)) && p !== '/');
    check(outside.length === 0, `asked for files the site lacks: ${outside}`);
  })],

  ['on a 320 px and a 390 px phone the whole window fits and takes taps', async () => {
    for (const width of [320, 390]) {
      const phone = await browser.newContext({ viewport: { width, height: 700 }, deviceScaleFactor: 3, isMobile: true,
                                               hasTouch: true });
      try {
        await withWindow(async (page) => {
          const box = await page.locator('#MainForm').boundingBox();
          check(Math.abs(box.width - Math.min(width, 390)) <= 1 && box.x >= -0.5, `${width} px: the window is ${box.width} px at ${box.x}`);
          check(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), `${width} px: the page scrolls`);
          await page.tap('#country-1');
          check(await page.textContent('#LabelPays') === 'Allemagne', `${width} px: a tap on a country`);
          await page.tap('#EditEuro');
          await page.keyboard.type('10');
          check(await page.textContent('#LabelResultat2') === '19,56 Deutshe Mark', `${width} px: typing`);
          const close = await page.evaluate(() => {
            const canvas = document.querySelector('#Image3 canvas');
            return { width: canvas.width, corner: canvas.getContext('2d').getImageData(0, canvas.height - 1, 1, 1).data[3] };
          });
          check(close.width === 42 && close.corner === 0, `${width} px: the close picture ${JSON.stringify(close)}`);
        }, url, phone);
      } finally {
        await phone.close();
      }
    }
  }],

  ['once visited the site works with the server gone, its screen\'s background too, and is installable', async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalto-profile-'));
    const own = await serve(site);
    const installed = await launchWithProfile(profile, { viewport: { width: 800, height: 600 }, deviceScaleFactor: 2 });
    try {
      const page = await openWindow(installed, `${own.url}?separator=,`);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const client = await installed.newCDPSession(page);
      const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
      check(installabilityErrors.length === 0, `not installable: ${JSON.stringify(installabilityErrors)}`);
      await waitUntil(() => page.evaluate(async () => (await caches.keys()).length === 1 &&
        Boolean(await caches.match('pictures/fond@2x.png'))), 'the worker to keep this screen\'s background');
      await own.close();
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      await page.click('#country-4');
      await page.focus('#EditDevise');
      await page.keyboard.type('200,482');
      const result = await page.textContent('#LabelResultat1');
      check(result === '1,00 Euros', `offline, the result reads ${result}`);
      const background = await page.evaluate(() => {
        const image = new Image();
        image.src = 'pictures/fond@2x.png';
        return image.decode().then(() => image.naturalWidth, () => 0);
      });
      check(background === 782, `offline, the background is ${background} px wide`);
    } finally {
      await installed.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }],

  ['a new version of the site replaces the old one in the cache', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'kalto-site-'));
    fs.cpSync(site, copy, { recursive: true });
    const own = await serve(copy);
    const visitor = await browser.newContext();
    try {
      const page = await openWindow(visitor, `${own.url}?separator=,`);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const first = await page.evaluate(() => caches.keys());
      // The next version: a changed stylesheet, and so a new cache name.
      fs.appendFileSync(path.join(copy, 'kalto.css'), '\n/* next version */\n');
      const worker = path.join(copy, 'service-worker.js');
      fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const CACHE = '([^']*)'/, "const CACHE = '$1-next'"));
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      await waitUntil(() => page.evaluate(async () => {
        const names = await caches.keys();
        return names.length === 1 && names[0].endsWith('-next');
      }), 'the new cache alone');
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      const css = await page.evaluate(() => fetch('kalto.css').then((r) => r.text()));
      check(first.length === 1 && css.includes('next version'), `the page still gets the old files (${first})`);
    } finally {
      await visitor.close();
      await own.close();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  }],
]);

await browser.close();
await server.close();
