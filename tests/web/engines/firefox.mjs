// Firefox: Debian's firefox-esr driven by puppeteer-core over WebDriver
// BiDi (geckodriver is not in Debian), shown on the test's own X display:
// BiDi's keypad key types "." whatever the layout, so a keypad that types
// another mark is a real X key (xdotool) into the browser's window. The
// browser writes the page's console to its standard output.

import { EngineUnsupported, require } from '../browser.mjs';
import { DriverPage } from './driver_page.mjs';
import { pressKeypadDecimal, xDrag, xdotool } from './x_input.mjs';

const puppeteer = require('puppeteer-core');

class FirefoxPage extends DriverPage {
  constructor(page, problems) {
    super(page, problems);
    this.mouse = {
      move: (left, top) => page.mouse.move(left, top),
      down: () => page.mouse.down(),
      up: () => page.mouse.up(),
    };
  }

  // A real X drag: BiDi's pointer starts no drag of selected text.
  async dragAndDrop(from, to) {
    const [start, end] = await this.page.evaluate((selectors) => selectors.map((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { x: Math.round(mozInnerScreenX + r.left + r.width / 2), y: Math.round(mozInnerScreenY + r.top + r.height / 2) };
    }), [from, to]);
    await xDrag(start, end);
  }

  async tap() { throw new EngineUnsupported('Firefox over BiDi has no touch screen to emulate'); }

  async selectAll(selector) {
    await this.page.evaluate((s) => { const e = document.querySelector(s); e.focus(); e.select(); }, selector);
  }

  async press(combination) {
    const parts = combination.split('+');
    const key = parts.pop();
    for (const modifier of parts) await this.page.keyboard.down(modifier);
    if (key === 'ContextMenu') xdotool('key', 'Menu');  // BiDi has no menu key
    else await this.page.keyboard.press(key);
    for (const modifier of parts.reverse()) await this.page.keyboard.up(modifier);
  }

  async keypad(mark) { pressKeypadDecimal(mark); }
  async commit() { throw new EngineUnsupported('Firefox over BiDi has no input method to drive'); }

  async accessible(id, property) {
    throw new EngineUnsupported(`BiDi reads no accessible ${property}; only finds elements by name and role`);
  }

  // Whether the element is the one Firefox's accessibility tree finds by
  // that name (and role).
  async named(id, name, role) {
    const query = `::-p-aria([name=${JSON.stringify(name)}]${role ? `[role="${role}"]` : ''})`;
    const found = await this.page.$$(query);
    const ids = await Promise.all(found.map((handle) => handle.evaluate((element) => element.id)));
    return ids.includes(id);
  }

  async screenshot() { return Buffer.from(await this.page.screenshot()); }  // the viewport, as PNG
}

class FirefoxBrowser {
  static async launch() {
    const browser = new FirefoxBrowser();
    browser.problems = [];
    browser.browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.KALTO_FIREFOX || '/usr/bin/firefox-esr',
      headless: false,
      args: ['--width=1024', '--height=768'],
      extraPrefsFirefox: {
        'dom.events.asyncClipboard.readText': true, 'dom.events.testing.asyncClipboard': true,
        'devtools.console.stdout.content': true,
      },
      dumpio: false,
    });
    // The engine's own warnings about the page (a deprecated instruction,
    // a directive it does not know) reach only the browser's output.
    const child = browser.browser.process();
    for (const output of [child.stdout, child.stderr]) {
      output.setEncoding('utf8').on('data', (chunk) => {
        for (const line of chunk.split('\n')) {
          if (/^JavaScript (warning|error): (http:\/\/127\.0\.0\.1|, line)/.test(line)) browser.problems.push(`engine: ${line}`);
        }
      });
    }
    return browser;
  }

  async newPage() {
    this.problems.length = 0;
    return new FirefoxPage(await this.browser.newPage(), this.problems);
  }

  close() { return this.browser.close(); }
}

export const launch = () => FirefoxBrowser.launch();
