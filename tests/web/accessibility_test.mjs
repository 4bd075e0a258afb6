// The page for people who use a keyboard or a screen reader, in the engine
// KALTO_ENGINE names: axe-core finds no violation (at start, after
// conversions with the background, with the error box open), the keyboard
// reaches every control in order and moves through the list, and what
// changes is announced.
//   node accessibility_test.mjs SITE_DIR

import fs from 'node:fs';
import { launch, openWindow, require, runChecks, serve, waitUntil } from './browser.mjs';

const [site] = process.argv.slice(2);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const server = await serve(site);
const browser = await launch();

function check(condition, what) {
  if (!condition) throw new Error(what);
}

async function withWindow(run) {
  const page = await openWindow(browser, `${server.url}?separator=,`);
  try {
    await run(page);
    check(page.problems.length === 0, page.problems.join('\n'));
  } finally {
    await page.close();
  }
}

// axe-core's violations on the page as it is now.
async function violations(page) {
  await page.evaluateScript(axeSource);  // the test's own script, which the page's policy does not cover
  const found = await page.evaluate(() => window.axe.run(document).then((r) => r.violations));
  return found.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const textOf = (page, id) => page.evaluate((name) => document.getElementById(name).textContent, id);

await runChecks([
  ['axe-core finds no violation at start, after conversions and with the error box open', () => withWindow(async (page) => {
    let found = await violations(page);
    check(found.length === 0, `at start:\n${found.join('\n')}`);
    await page.click('#country-2');
    await page.focus('#EditDevise');
    await page.type('100');
    await page.focus('#EditEuro');
    await page.type('5');
    found = await violations(page);
    check(found.length === 0, `after conversions:\n${found.join('\n')}`);
    await page.setClipboard('x');
    await page.press('Shift+Insert');
    await waitUntil(() => page.evaluate(() => document.getElementById('errorBox').open), 'the error box');
    found = await violations(page);
    check(found.length === 0, `with the error box:\n${found.join('\n')}`);
  })],

  ['Tab reaches the list, the two boxes, the link and the close picture, in that order', () => withWindow(async (page) => {
    const order = [await focused(page)];
    for (let i = 0; i < 4; i += 1) {
      await page.press('Tab');
      order.push(await focused(page));
    }
    check(order.join(' ') === 'TreeView1 EditDevise EditEuro Label2 Image3', `the order is ${order.join(' ')}`);
    await page.press('Enter');  // the close picture, from the keyboard
    await waitUntil(() => page.evaluate(() => !document.getElementById('reopen').hidden),
      'the close picture to act on Return');
  })],

  ['the arrows move through the list; nothing is selected at start and Down selects the first country', () =>
    withWindow(async (page) => {
      const selected = () => page.evaluate(() => [...document.querySelectorAll('[role=option][aria-selected=true]')].map((o) => o.textContent).join());
      check(await selected() === '', 'a country is selected at start');
      const steps = [['ArrowDown', 'France'], ['ArrowDown', 'Allemagne'], ['End', 'Grèce'], ['ArrowUp', 'Italie'],
                     ['Home', 'France'], ['PageDown', 'Grèce'], ['PageUp', 'France'], ['ArrowDown', 'Allemagne']];
      for (const [key, country] of steps) {
        await page.press(key);
        check(await selected() === country && await textOf(page, 'LabelPays') === country,
          `after ${key}: ${await selected()}`);
      }
      const active = await page.evaluate(() => document.getElementById('TreeView1').getAttribute('aria-activedescendant'));
      check(active === 'country-1', `the list points assistive tools at ${active}`);
      // The highlight shows only while the list has the focus.
      const highlight = () => page.evaluate(() => getComputedStyle(document.querySelector('#country-1 .text')).backgroundColor);
      check(await highlight() === 'rgb(0, 0, 128)', `the selected country is not highlighted: ${await highlight()}`);
      await page.press('Tab');
      check(await highlight() !== 'rgb(0, 0, 128)', 'the highlight stays after the focus left the list');
    })],

  ['results, the rate line, the dropped-mark hint and the error box are announced', () => withWindow(async (page) => {
    const roles = await page.evaluate(() => ['LabelResultat1', 'LabelResultat2', 'LabelTaux', 'keyHint'].map((id) => {
      const e = document.getElementById(id);
      return `${id}:${e.getAttribute('role')}:${e.getAttribute('aria-live')}`;
    }));
    check(roles.join(' ') === 'LabelResultat1:status:polite LabelResultat2:status:polite LabelTaux:status:polite ' +
      'keyHint:status:assertive', roles.join(' '));
    // The hint stays while digits follow (60 ms a key), above the box, clear
    // of the amount and its result, and its live region is written once
    // for a burst of dropped keys.
    await page.evaluate(() => {
      window.hintWrites = 0;
      new MutationObserver(() => { window.hintWrites += 1; })
        .observe(document.getElementById('keyHint'), { childList: true, characterData: true, subtree: true });
    });
    await page.focus('#EditEuro');
    await page.type('1...25', { delay: 60 });
    check(await textOf(page, 'keyHint') === "The decimal separator is ','.", 'the hint');
    check(await page.evaluate(() => !document.getElementById('keyHint').hidden), 'the hint went at the next key');
    const overlaps = await page.evaluate(() => {
      const hint = document.getElementById('keyHint').getBoundingClientRect();
      return ['EditEuro', 'LabelResultat2', 'Euros'].filter((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return hint.left < r.right && r.left < hint.right && hint.top < r.bottom && r.top < hint.bottom;
      });
    });
    check(overlaps.length === 0, `the hint covers ${overlaps}`);
    // It hides the box's title, as the desktop's does.
    const [hint, title] = await page.evaluate(() => ['keyHint', 'LabelEuro'].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    }));
    check(hint.top <= title.top && hint.left <= title.left && hint.right >= title.right && hint.bottom >= title.bottom,
      `the title ${JSON.stringify(title)} shows past the hint ${JSON.stringify(hint)}`);
    check(await page.evaluate(() => window.hintWrites) === 1,
      `the hint was written ${await page.evaluate(() => window.hintWrites)} times for one burst`);
  })],

  ['the box, the list and the close picture have their roles and names', () => withWindow(async (page) => {
    // A name drawn from another element's text has its blanks collapsed.
    for (const [id, role, name] of [['EditEuro', 'textbox', 'Euros > Francs'], ['TreeView1', 'listbox', 'Pays'],
                                    ['Image3', 'button', 'Fermer']]) {
      check(await page.named(id, name, role), `${id} is not a ${role} named ${name}`);
    }
  })],
]);

await browser.close();
await server.close();
