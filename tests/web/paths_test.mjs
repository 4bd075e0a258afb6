// What the page does beyond the scenario table, through the browser's own
// paths in the engine KALTO_ENGINE names: the hints' timing, the error
// box's keys and focus, Copy, a drop too long for a box, the layout at 1x
// and on phones, moving and closing the window, the link, the
// Content-Security-Policy, and the site working offline once visited and
// being installable (the last two where the engine's driver can emulate a
// phone or keep a profile).
//   node paths_test.mjs SITE_DIR PRINT_LAYOUT.js

import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { EngineUnsupported, engine, launch, openWindow, runChecks, serve, slowdown, waitUntil } from './browser.mjs';

const [site, layoutTool] = process.argv.slice(2);
const table = JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', layoutTool], { encoding: 'utf8' }));
const server = await serve(site);
const browser = await launch();
const url = `${server.url}?separator=,`;

// Checks that need what only chromium's driver gives.
async function chromiumOnly(why) {
  if (engine !== 'chromium') throw new EngineUnsupported(why);
  return import('./engines/chromium.mjs');
}

function check(condition, what) {
  if (!condition) throw new Error(what);
}

async function withWindow(run, where = url, within = browser) {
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
const textOf = (page, id) => page.evaluate((name) => document.getElementById(name).textContent, id);
const valueOf = (page, id) => page.evaluate((name) => document.getElementById(name).value, id);
const shows = (page, id) => page.evaluate((name) => {
  const element = document.getElementById(name);
  return !element.hidden && element.getClientRects().length > 0;
}, id);
// A PNG decoded to 8-bit RGB (ImageMagick only decodes it).
function decodedPicture(png) {
  const data = execFileSync('convert', ['png:-', '-depth', '8', 'ppm:-'], { input: png, maxBuffer: 1 << 26 });
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(data.subarray(0, 40).toString('latin1'));
  return { width: Number(header[1]), pixels: data.subarray(header[0].length) };
}

// The rows and columns of a rectangle where its light text is (any
// channel above 60 %), relative to the rectangle.
function inkBox({ width: stride, pixels }, left, top, width, height) {
  const box = { left: Infinity, top: Infinity, bottom: -1 };
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const at = ((top + y) * stride + left + x) * 3;
      if (Math.max(pixels[at], pixels[at + 1], pixels[at + 2]) > 153) {
        box.left = Math.min(box.left, x);
        box.top = Math.min(box.top, y);
        box.bottom = Math.max(box.bottom, y);
      }
    }
  }
  return box;
}

// Reloads, and waits for the page's window (or its failure) to be back.
async function reloaded(page, state = 'true') {
  await page.evaluate(() => { window.beforeReload = true; });
  await page.reload();
  await waitUntil(() => page.evaluate((s) => !window.beforeReload && document.documentElement.dataset.ready === s, state),
    'the page to load again');
}

const workerReady = (page) => waitUntil(() => page.evaluate(async () =>
  Boolean((await navigator.serviceWorker.getRegistration())?.active) &&
  (await caches.keys()).some((name) => name.startsWith('kalto '))), 'the service worker and its cache');

// A copy of the site on a server of its own, for a check that changes it.
async function withSiteCopy(run) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'kalto-site-'));
  fs.cpSync(site, copy, { recursive: true });
  const own = await serve(copy);
  try {
    await run(copy, own);
  } finally {
    await own.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
}

// The site's next version in `copy`: `file` with `added` at its end, its
// digest and the version in the worker; with `damage`, that file then
// changed behind the worker's back.
function nextVersion(copy, file, added, { damage } = {}) {
  const sha256 = (name) => crypto.createHash('sha256').update(fs.readFileSync(path.join(copy, name))).digest('hex');
  const before = sha256(file);
  fs.appendFileSync(path.join(copy, file), added);
  const worker = path.join(copy, 'service-worker.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(before, sha256(file))
    .replace(/const VERSION = '([^']*)'/, "const VERSION = '$1-next'"));
  if (damage) fs.appendFileSync(path.join(copy, damage), '\n// not the file the worker lists\n');
}

const focused = (page) => page.evaluate(() => document.activeElement?.id);
const formBox = (page) => page.evaluate(() => {
  const { x, y, width, height } = document.getElementById('MainForm').getBoundingClientRect();
  return { x, y, width, height, viewWidth: innerWidth, viewHeight: innerHeight };
});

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
      // The boxes' bold titles drawn in the real bold face are as wide as
      // the desktop draws the same text (the table's width); a bold made
      // up from the regular face is 9 px narrower.
      if (control.name === 'LabelDevise' || control.name === 'LabelEuro') {
        check(Math.abs(shown.width - width) <= 2, `${control.name} is ${shown.width} px wide, the table says ${width}`);
      }
    }
  })],

  ['each label\'s text sits where the desktop window draws it, within 1 px', () => withWindow(async (page) => {
    const form = await formBox(page);
    const shown = decodedPicture(await page.screenshot());
    const desktop = decodedPicture(fs.readFileSync(path.join(import.meta.dirname, '../qt/reference/start-qt6.4.2.png')));
    for (const name of ['Label1', 'LabelDevise', 'LabelMonnaie', 'LabelEuro', 'Euros', 'LabelPays', 'LabelTaux']) {
      const [left, top, width, height] = table.controls.find((c) => c.name === name).rect;
      const ink = inkBox(shown, Math.round(form.x) + left, Math.round(form.y) + top, width, height);
      const drawn = inkBox(desktop, left, top, width, height);
      const off = Math.max(...['left', 'top', 'bottom'].map((side) => Math.abs(ink[side] - drawn[side])));
      check(off <= 1, `${name}'s text is drawn at ${JSON.stringify(ink)}, the desktop's at ${JSON.stringify(drawn)}`);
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
    const box = await page.evaluate(() => document.getElementById('Label1').getBoundingClientRect().toJSON());
    await page.mouse.move(box.x + 10, box.y + 5);
    const times = await waitUntil(() => page.evaluate(() => window.hintTimes.hidden && window.hintTimes), 'the hint to show and go', 10);
    // The page's clock runs in steps of 0.1 ms, and the times are noted a
    // little after the page's own: 5 ms either way.
    check(times.shown - times.moved >= 495, `shown ${times.shown - times.moved} ms after the pointer rested`);
    const shown = times.hidden - times.shown;
    check(shown >= 2495 && shown < 2500 + 500 * slowdown, `shown for ${shown} ms`);
    check(await textOf(page, 'hoverHint') === 'Clickez pour aller sur mon site...', 'the hint\'s text');
  })],

  ['the error box: the maker\'s caption, focus on OK, Escape and Return close it and the focus goes back', () =>
    withWindow(async (page) => {
      for (const key of ['Escape', 'Enter']) {
        await page.focus('#EditDevise');
        await page.type('12');
        await page.setClipboard('x');
        await page.press('Shift+Insert');
        await waitUntil(() => errorOpen(page), 'the error box');
        check(await textOf(page, 'errorCaption') === 'https://maker.tarnovelle.example', 'the caption');
        check(await textOf(page, 'errorText') === "'12x' is not a valid floating point value.", 'the text');
        check(await focused(page) === 'errorOk', 'OK has the focus');
        await page.type('9');  // the box behind is out of reach
        check(await valueOf(page, 'EditDevise') === '12x', 'a key reached the box behind the error box');
        await page.press(key);
        await waitUntil(async () => !(await errorOpen(page)), `${key} to close the box`);
        check(await focused(page) === 'EditDevise', 'the focus is back in the box');
        await page.selectAll('#EditDevise');
        await page.press('Delete');
      }
    })],

  ['the browser\'s own shortcuts still work in a box', () => withWindow(async (page) => {
    if (engine === 'webkit') {
      throw new EngineUnsupported('MiniBrowser takes a real Ctrl+F for its find bar before the page sees it, and the ' +
                                  'bar then keeps key presses from the pages after');
    }
    await page.evaluate(() => addEventListener('keydown', (e) => { window.lastKey = `${e.key}:${e.defaultPrevented}`; }));
    await page.focus('#EditEuro');
    await page.press('Control+KeyF');
    check(await page.evaluate(() => window.lastKey) === 'f:false', 'Ctrl+F is taken from the browser');
  })],

  ['Copy on a result puts its amount on the clipboard', () => withWindow(async (page) => {
    await page.focus('#EditDevise');
    await page.type('1000');
    await page.click('#LabelResultat1', { button: 'right' });
    await waitUntil(() => shows(page, 'copyAction'), 'the menu');
    check(await textOf(page, 'copyAction') === 'Copy', 'the menu\'s entry');
    await page.click('#copyAction');
    await waitUntil(async () => (await page.clipboard()) === '152,45',
      async () => `the amount on the clipboard (it holds ${JSON.stringify(await page.clipboard())})`);
    check(!(await shows(page, 'copyMenu')), 'the menu stays');
    // Without a mouse: Shift+F10 or the menu key in a box offers its result.
    for (const key of ['Shift+F10', 'ContextMenu']) {
      await page.setClipboard('x');
      await page.focus('#EditDevise');
      await page.press(key);
      await waitUntil(() => shows(page, 'copyAction'), `${key} opens the menu`);
      check(await textOf(page, 'copyAction') === 'Copy 152,45', `the menu's entry after ${key}`);
      await page.press('Enter');
      await waitUntil(async () => (await page.clipboard()) === '152,45', `the result on the clipboard after ${key}`);
      check(await focused(page) === 'EditDevise', 'the focus back in the box');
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
    check(await textOf(page, 'errorText') === 'The text is too long for an amount: 40000 characters, at most 32767.',
      'the refusal');
    check(await valueOf(page, 'EditEuro') === '', 'the box took part of the drop');
  })],

  ['a press on the bare surface moves the window; the close picture hides it and a button brings it back', () =>
    withWindow(async (page) => {
      check(await page.evaluate(() => getComputedStyle(document.getElementById('Image3')).cursor) === 'pointer', 'the close picture\'s cursor');
      await page.click('#Image3');
      await waitUntil(() => shows(page, 'reopen'), 'the way back');
      check(!(await shows(page, 'MainForm')), 'the window still shows');
      await page.evaluate(() => { window.beforeReload = true; });
      await page.click('#reopen');
      await waitUntil(() => page.evaluate(() => !window.beforeReload && document.documentElement.dataset.ready === 'true'),
        'the page to load again');
      check(await shows(page, 'MainForm'), 'the window is not back');
      const before = await formBox(page);
      await page.mouse.move(before.x + 60, before.y + 40);
      await page.mouse.down();
      await page.mouse.move(before.x + 110, before.y + 70, { steps: 4 });
      await page.mouse.up();
      const after = await formBox(page);
      check(after.x - before.x === 50 && after.y - before.y === 30, `moved by ${after.x - before.x}, ${after.y - before.y}`);
      // Thrown to the page's far corner (a real pointer stops at the
      // screen's edge), it keeps a corner of its own in the page.
      // Pressed 20 px into the window, it would go 19 px from the corner.
      await page.mouse.move(after.x + 20, after.y + 20);
      await page.mouse.down();
      await page.mouse.move(after.viewWidth - 1, after.viewHeight - 1, { steps: 4 });
      await page.mouse.up();
      const thrown = await formBox(page);
      check(thrown.x === thrown.viewWidth - 40 && thrown.y === thrown.viewHeight - 40, `thrown to ${thrown.x}, ${thrown.y}`);
    })],

  ['in an installed app whose window will not close (iOS\'s Home Screen), the close picture does what it does in a tab',
    () => withWindow(async (page) => {
      await page.evaluate(() => {
        const media = window.matchMedia.bind(window);
        window.matchMedia = (query) => (query.includes('standalone') ? { matches: true } : media(query));
        window.close = () => { window.closeAsked = true; };
      });
      await page.click('#Image3');
      await waitUntil(() => shows(page, 'reopen'), 'the way back');
      check(await page.evaluate(() => window.closeAsked === true), 'the app\'s window was not asked to close');
      check(!(await shows(page, 'MainForm')), 'the window still shows');
    })],

  ['the link opens the author\'s address in a new tab, with no way back to the page', () => withWindow(async (page) => {
    const link = await page.evaluate(() => {
      const a = document.getElementById('Label2');
      return { href: a.href, target: a.target, rel: a.rel, cursor: getComputedStyle(a).cursor, text: a.textContent };
    });
    check(link.href === 'https://author.tarnovelle.example/' && link.text === 'https://author.tarnovelle.example', link.href);
    check(link.target === '_blank' && link.rel === 'noopener' && link.cursor === 'pointer', JSON.stringify(link));
    await chromiumOnly('only chromium\'s driver here follows a new tab; the link\'s target and rel are checked above');
    const opened = page.page.context().waitForEvent('page');
    await page.click('#Label2');
    const tab = await opened;
    check(await tab.evaluate(() => window.opener === null), 'the new tab can reach the page');
    await tab.close();
  })],

  ['the close picture is drawn again at each change of the screen\'s density', () => withWindow(async (page) => {
    // Chromium's emulation tells a page of the first change only; WebKit's
    // driver changes no density.
    if (engine !== 'firefox') throw new EngineUnsupported('only firefox\'s driver changes the density of a page as it shows');
    const width = () => page.evaluate(() => document.querySelector('#Image3 canvas').width);
    const base = table.controls.find((c) => c.name === 'Image3').rect[2];  // the 1x drawing's width
    await waitUntil(async () => (await width()) === base, async () => `the close picture drawn, ${await width()} px wide`);
    for (const ratio of [2, 3, 1, 2]) {
      await page.page.setViewport({ width: 800, height: 600, deviceScaleFactor: ratio });
      await waitUntil(async () => (await width()) === base * ratio,
        async () => `at ${ratio}x the close picture is ${await width()} px wide, not ${base * ratio}`);
    }
  })],

  ['of a picture whose four corners differ, only the bottom-left colour is left out', () => withWindow(async (page) => {
    const { width, pixels } = decodedPicture(fs.readFileSync(path.join(import.meta.dirname, '../resources/four_corners.png')));
    const rgb = Array.from(pixels);
    const alpha = await page.evaluate(async ({ rgb, width }) => {
      const { leaveOutTransparent } = await import('./window.js');
      const data = new Uint8ClampedArray((rgb.length / 3) * 4);
      rgb.forEach((value, i) => { data[Math.floor(i / 3) * 4 + (i % 3)] = value; });
      data.forEach((_, i) => { if (i % 4 === 3) data[i] = 255; });
      leaveOutTransparent(data, width, rgb.length / 3 / width);
      return Array.from(data.filter((_, i) => i % 4 === 3));
    }, { rgb, width });
    const key = rgb.slice(rgb.length - width * 3, rgb.length - width * 3 + 3).join();
    const expected = alpha.map((_, i) => (rgb.slice(i * 3, i * 3 + 3).join() === key ? 0 : 255));
    check(alpha.join() === expected.join(), `alpha ${alpha.join()}, expected ${expected.join()}`);
  })],

  ['no inline script runs, and the policy allows only the site itself', () => withWindow(async (page) => {
    const policy = await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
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

  ['on a 320 px and a 390 px phone the whole window fits, takes taps, a long press on a result offers Copy and one on the close picture only its hint', async () => {
    await chromiumOnly('only chromium\'s driver emulates a phone\'s screen, density and touch');
    for (const width of [320, 390]) {
      const phone = await browser.newContext({ viewport: { width, height: 700 }, deviceScaleFactor: 3, isMobile: true,
                                               hasTouch: true });
      try {
        await withWindow(async (page) => {
          const box = await formBox(page);
          check(Math.abs(box.width - Math.min(width, 390)) <= 1 && box.x >= -0.5, `${width} px: the window is ${box.width} px at ${box.x}`);
          check(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), `${width} px: the page scrolls`);
          // Safari zooms into a box whose text is under 16 px: the boxes'
          // is 16 px, drawn at the table's size and place all the same.
          const boxes = await page.evaluate((names) => names.map((name) => {
            const element = document.getElementById(name);
            const shown = element.getBoundingClientRect();
            const form = document.getElementById('MainForm').getBoundingClientRect();
            const ratio = form.width / document.getElementById('MainForm').offsetWidth;
            return { name, font: getComputedStyle(element).fontSize, ratio,
                     rect: [(shown.left - form.left) / ratio, (shown.top - form.top) / ratio, shown.width / ratio,
                            shown.height / ratio] };
          }), ['EditDevise', 'EditEuro']);
          for (const shown of boxes) {
            const expected = table.controls.find((c) => c.name === shown.name).rect;
            check(shown.font === '16px' && shown.rect.every((v, i) => Math.abs(v - expected[i]) < 0.5),
              `${width} px: ${shown.name} ${JSON.stringify(shown)} against the table's ${expected}`);
          }
          await page.tap('#country-1');
          check(await textOf(page, 'LabelPays') === 'Allemagne', `${width} px: a tap on a country`);
          await page.tap('#EditEuro');
          await page.type('10');
          check(await textOf(page, 'LabelResultat2') === '19,56 Deutshe Mark', `${width} px: typing`);
          const close = await page.evaluate(() => {
            const canvas = document.querySelector('#Image3 canvas');
            return { width: canvas.width, corner: canvas.getContext('2d').getImageData(0, canvas.height - 1, 1, 1).data[3] };
          });
          check(close.width === 42 && close.corner === 0, `${width} px: the close picture ${JSON.stringify(close)}`);
          // A long press on a result offers Copy.
          const result = await page.evaluate(() => {
            const r = document.getElementById('LabelResultat2').getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
          });
          await page.devTools(async (client) => {
            await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [result] });
            await waitUntil(() => shows(page, 'copyAction'), `${width} px: Copy at a long press on a result`);
            await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
          });
          await page.tap('#copyAction');
          await waitUntil(async () => (await page.clipboard()) === '19,56', `${width} px: the result on the clipboard`);
          // A long press on the close picture shows its hint, and closes nothing.
          const at = await page.evaluate(() => {
            const r = document.getElementById('Image3').getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
          });
          await page.devTools(async (client) => {
            await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
            await waitUntil(() => shows(page, 'hoverHint'), `${width} px: the close picture's hint at a long press`);
            await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
          });
          await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
          check(await shows(page, 'MainForm'), `${width} px: a long press on the close picture closed the window`);
        }, url, phone);
      } finally {
        await phone.close();
      }
    }
  }],

  ['once visited the site works with the server gone, its screen\'s background too, and is installable', async () => {
    const { launchWithProfile } = await chromiumOnly('only chromium\'s driver here keeps a profile and asks whether a site installs');
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalto-profile-'));
    const own = await serve(site);
    const installed = await launchWithProfile(profile, { viewport: { width: 800, height: 600 }, deviceScaleFactor: 2 });
    try {
      const page = await openWindow(installed, `${own.url}?separator=,`);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const installabilityErrors = await page.devTools(async (client) =>
        (await client.send('Page.getInstallabilityErrors')).installabilityErrors);
      check(installabilityErrors.length === 0, `not installable: ${JSON.stringify(installabilityErrors)}`);
      await waitUntil(() => page.evaluate(async () => (await caches.keys()).length === 1 &&
        Boolean(await caches.match('pictures/fond@2x.png'))), 'the worker to keep this screen\'s background');
      await own.close();
      await reloaded(page);
      await page.click('#country-4');
      await page.focus('#EditDevise');
      await page.type('200,482');
      const result = await textOf(page, 'LabelResultat1');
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

  ['a new version of the site replaces the old one, and only when it is whole', () => withSiteCopy(async (copy, own) => {
    const page = await openWindow(browser, `${own.url}?separator=,`);
    try {
      await workerReady(page);
      const ours = (names) => names.filter((name) => name.startsWith('kalto '));
      await page.evaluate(() => caches.open('another site of this origin'));
      const first = ours(await page.evaluate(() => caches.keys()));
      // A half-updated server: the new version's stylesheet is there, its
      // script is not the one it lists. The old version goes on serving.
      nextVersion(copy, 'kalto.css', '\n/* next version */\n', { damage: 'kalto.js' });
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {}));
      await waitUntil(() => page.evaluate(async () => !(await navigator.serviceWorker.getRegistration()).installing),
        'the broken version\'s install to end');
      check(JSON.stringify(ours(await page.evaluate(() => caches.keys()))) === JSON.stringify(first),
        'a broken version replaced the cache');
      // The whole next version.
      fs.cpSync(site, copy, { recursive: true });
      nextVersion(copy, 'kalto.css', '\n/* next version */\n');
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      await waitUntil(async () => {
        const names = ours(await page.evaluate(() => caches.keys()));
        return names.length === 1 && names[0] !== first[0];
      }, 'the new cache alone');
      await reloaded(page);
      const css = await page.evaluate(() => fetch('kalto.css').then((r) => r.text()));
      check(first.length === 1 && css.includes('next version'), `the page still gets the old files (${first})`);
      check((await page.evaluate(() => caches.keys())).includes('another site of this origin'),
        'the worker deleted another site\'s cache');
    } finally {
      await page.close();
    }
  })],

  ['a damaged core is never kept: the page says so, offers to try again, and works once the server is mended',
    () => withSiteCopy(async (copy, own) => {
      const wasm = path.join(copy, 'kalto-core.wasm');
      const whole = fs.readFileSync(wasm);
      fs.writeFileSync(wasm, whole.subarray(0, whole.length >> 1));
      const page = await browser.newPage();
      try {
        await page.goto(`${own.url}?separator=,`);
        await waitUntil(() => page.evaluate(() => document.documentElement.dataset.ready === 'failed'), 'the failure');
        check(await shows(page, 'failure') && await shows(page, 'retry'), 'no message and no way to try again');
        page.problems.length = 0;  // the engine's own report of the broken file
        for (let visit = 0; visit < 2; visit += 1) {
          await reloaded(page, 'failed');
          page.problems.length = 0;
        }
        check((await page.evaluate(() => caches.keys())).every((name) => !name.startsWith('kalto ')),
          'a version with the damaged core was kept');
        fs.writeFileSync(wasm, whole);
        await page.click('#retry');
        await waitUntil(() => page.evaluate(() => document.documentElement.dataset.ready === 'true'), 'the mended page');
        await page.click('#EditDevise');
        await page.type('1000');
        check(await textOf(page, 'LabelResultat1') === '152,45 Euros',
          `the mended page converts to ${await textOf(page, 'LabelResultat1')}, from ${await valueOf(page, 'EditDevise')}`);
      } finally {
        await page.close();
      }
    })],

  ['a paste of 100 MB is refused with the desktop\'s message, and the page goes on', () => withWindow(async (page) => {
    await page.focus('#EditDevise');
    await page.type('12');
    await page.evaluate(() => {
      const box = document.getElementById('EditDevise');
      box.setSelectionRange(2, 2);
      // What the browser's paste hands the page, as its own event would.
      box.dispatchEvent(new InputEvent('beforeinput', { inputType: 'insertFromPaste', data: '7'.repeat(100 * 1024 * 1024),
                                                        cancelable: true }));
    });
    await waitUntil(() => errorOpen(page), 'the error box', 30);
    check(await textOf(page, 'errorText') === 'The text is too long for an amount: 104857600 characters, at most 32767.',
      `the refusal: ${await textOf(page, 'errorText')}`);
    await page.press('Enter');
    await waitUntil(async () => !(await errorOpen(page)), 'the error box to close');
    // The core goes on: a country converts the box's 12 at its rate.
    await page.click('#country-1');
    const shown = [await textOf(page, 'LabelTaux'), await textOf(page, 'LabelResultat1'), await valueOf(page, 'EditDevise')];
    check(shown.join('|') === '1 Euros  =  1,95583 Deutshe Mark|6,14 Euros|12', `the page does not go on: ${shown}`);
  })],

  ['a language tag no engine knows ("C") writes amounts with a point', async () => {
    await chromiumOnly('only chromium\'s driver here runs a script before the page\'s, to give it another language');
    const session = await browser.newContext({ initScript: () => {
      Object.defineProperty(navigator, 'languages', { get: () => ['C'] });
      Object.defineProperty(navigator, 'language', { get: () => 'C' });
    } });
    try {
      await withWindow(async (page) => {
        check(await textOf(page, 'LabelTaux') === '1 Euros  =  6.55957 Francs', await textOf(page, 'LabelTaux'));
      }, server.url, session);
    } finally {
      await session.close();
    }
  }],
]);

await browser.close();
await server.close();
