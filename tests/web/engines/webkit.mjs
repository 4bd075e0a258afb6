// WebKit: Debian's WebKitWebDriver launching MiniBrowser on the test's own
// X display (it has no headless mode), spoken to in plain W3C WebDriver.
// What the user does goes in as real X input through xdotool, as on a
// desktop: WebKitGTK's WebDriver sends Shift+Insert without pasting, and
// has no keypad key typing a comma. The clipboard is the display's own
// (xclip); the browser writes its console to its standard output.

import { execFileSync, spawn } from 'node:child_process';
import net from 'node:net';
import { BrowserLost, EngineUnsupported, slowdown, waitUntil } from '../browser.mjs';
import { pressKeypadDecimal, xDrag, xdotool as x } from './x_input.mjs';

const miniBrowser = process.env.KALTO_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const freePort = () => new Promise((resolve) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

// X key names for the keys the tests press.
const xKeys = {
  Enter: 'Return', Escape: 'Escape', Tab: 'Tab', Backspace: 'BackSpace', Delete: 'Delete', Insert: 'Insert',
  ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right', Home: 'Home', End: 'End',
  PageUp: 'Prior', PageDown: 'Next', F10: 'F10', ContextMenu: 'Menu', Shift: 'shift', Control: 'ctrl', Alt: 'alt',
};

function xKeyOf(combination) {
  return combination.split('+').map((part) => xKeys[part] ?? part.replace(/^Key/, '').toLowerCase()).join('+');
}

class WebKitPage {
  constructor(browser) {
    this.browser = browser;
    this.problems = browser.problems;
    this.mouse = {
      move: async (left, top) => { const at = await this.screenPoint(left, top); x('mousemove', at.x, at.y); },
      down: async () => x('mousedown', 1),
      up: async () => x('mouseup', 1),
    };
  }

  call(method, where, body) { return this.browser.call(method, `/session/${this.browser.session}${where}`, body); }

  async goto(url) {
    await this.call('POST', '/url', { url });
  }

  async reload() {
    await this.call('POST', '/refresh', {});
  }

  // X input arrives at the page after xdotool returns, mouse and keys by
  // ways of their own: each key or click waits until the page has seen it
  // end (a key the browser keeps for itself, as MiniBrowser's Ctrl+F, only
  // until a short deadline), so that a key never overtakes the click before
  // it.
  async sent(send, { ending = 'keyup', count = 1, own = false, what = ending } = {}) {
    const seen = () => this.evaluate((type) => {
      window.kaltoInputSeen ??= {};
      if (window.kaltoInputSeen[type] === undefined) {
        window.kaltoInputSeen[type] = 0;
        addEventListener(type, (e) => {
          if (!['Shift', 'Control', 'Alt'].includes(e.key)) window.kaltoInputSeen[type] += 1;
        }, true);
      }
      return window.kaltoInputSeen[type];
    }, ending);
    const before = await seen();
    send();
    await waitUntil(async () => (await seen()) >= before + count, `the page to see the ${ending} of ${what}`, own ? 0.5 : 5)
      .catch((error) => { if (!own) throw error; });
  }

  async evaluate(fn, arg) {
    const script = `const done = arguments[1];
      Promise.resolve().then(() => (${fn})(arguments[0])).then((value) => done({ value }), (e) => done({ error: String(e) }));`;
    const result = await this.call('POST', '/execute/async', { script, args: [arg ?? null] });
    if (result.error) throw new Error(`in the page: ${result.error}`);
    return result.value;
  }

  async evaluateScript(source) {
    await this.call('POST', '/execute/sync', { script: source, args: [] });
  }

  // The screen's point for a point of the page's viewport: MiniBrowser's
  // window fills the screen from its corner, its toolbar above the page.
  async screenPoint(left, top) {
    const frame = await this.evaluate(() => ({ top: outerHeight - innerHeight, left: outerWidth - innerWidth,
                                               x: screenX, y: screenY }));
    return { x: Math.round(frame.x + frame.left + left), y: Math.round(frame.y + frame.top + top) };
  }

  async center(selector) {
    return this.evaluate((s) => {
      const element = document.querySelector(s);
      element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const r = element.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selector);
  }

  async click(selector, { button = 'left' } = {}) {
    const at = await this.center(selector);
    await this.mouse.move(at.x, at.y);
    // A click that takes the page away (a reload, a hidden window) may end
    // where the page no longer sees it.
    await this.sent(() => x('click', button === 'right' ? 3 : 1), { ending: 'mouseup', own: true });
  }

  async dragAndDrop(from, to) {
    const points = [await this.center(from), await this.center(to)];
    await xDrag(...(await Promise.all(points.map((p) => this.screenPoint(p.x, p.y)))));
  }

  async tap() { throw new EngineUnsupported('MiniBrowser takes no touch input on an X display'); }

  async focus(selector) {
    await this.evaluate((s) => document.querySelector(s).focus(), selector);
  }

  async selectAll(selector) {
    await this.evaluate((s) => { const e = document.querySelector(s); e.focus(); e.select(); }, selector);
  }

  async press(combination) {
    // Return on a button that closes the page's window, or a shortcut the
    // browser may keep: no key up need reach the page.
    const own = combination.includes('+') || combination === 'Enter';
    await this.sent(() => x('key', '--clearmodifiers', xKeyOf(combination)), { own, what: combination });
  }

  async type(text, { delay = 0 } = {}) {
    for (const character of text) {
      await this.sent(() => x('type', '--delay', 0, character), { what: character });
      if (delay) await new Promise((resolve) => setTimeout(resolve, delay));
    }
  }

  async keypad(mark) { pressKeypadDecimal(mark); }
  async commit() { throw new EngineUnsupported('WebKitWebDriver has no input method to drive'); }


  async setClipboard(text) {
    await new Promise((resolve, reject) => {
      const child = spawn('xclip', ['-selection', 'clipboard', '-i'], { stdio: ['pipe', 'ignore', 'inherit'] });
      child.on('error', reject);
      child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`xclip ended with ${code}`))));
      child.stdin.end(text);
    });
  }

  async clipboard() {
    try {
      return execFileSync('xclip', ['-selection', 'clipboard', '-o'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    } catch {
      return '';
    }
  }

  async accessible(id, property) {
    if (property !== 'name') throw new EngineUnsupported('WebDriver reads an element\'s name and role, no description');
    const element = await this.call('POST', '/element', { using: 'css selector', value: `#${id}` });
    return this.call('GET', `/element/${Object.values(element)[0]}/computedlabel`);
  }

  async role(id) {
    const element = await this.call('POST', '/element', { using: 'css selector', value: `#${id}` });
    return this.call('GET', `/element/${Object.values(element)[0]}/computedrole`);
  }
  async named(id, name, role) {
    return await this.accessible(id, 'name') === name && (!role || await this.role(id) === role);
  }


  // The viewport, as PNG.
  async screenshot() {
    return Buffer.from(await this.call('GET', '/screenshot'), 'base64');
  }

  async close() {
    await this.call('POST', '/url', { url: 'about:blank' });
  }
}

// One MiniBrowser (one WebDriver session) with one page at a time; a new
// one once the last has gone.
class WebKitBrowser {
  static async launch() {
    const browser = new WebKitBrowser();
    await browser.start();
    return browser;
  }

  async start() {
    const browser = this;
    browser.lost = false;
    browser.session = null;
    const port = await freePort();
    browser.base = `http://127.0.0.1:${port}`;
    browser.problems = [];
    browser.driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: ['ignore', 'pipe', 'pipe'] });
    // The console's lines: "CONSOLE JS ERROR ..." and the like.
    let pending = '';
    const note = (chunk) => {
      pending += chunk;
      const lines = pending.split('\n');
      pending = lines.pop();
      for (const line of lines) if (/^CONSOLE .*(ERROR|WARN)/.test(line)) browser.problems.push(`console: ${line}`);
    };
    browser.driver.stdout.setEncoding('utf8').on('data', note);
    browser.driver.stderr.setEncoding('utf8').on('data', note);
    await waitUntil(() => browser.call('GET', '/status').then((s) => s.ready), 'WebKitWebDriver to answer', 10);
    const { sessionId } = await browser.call('POST', '/session', { capabilities: { alwaysMatch: {
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser,
                                    args: ['--automation', '--enable-write-console-messages-to-stdout=true'] },
    } } });
    browser.session = sessionId;
    await browser.call('POST', `/session/${sessionId}/timeouts`, { script: 30000 * slowdown });
  }

  async call(method, where, body) {
    let value;
    try {
      const response = await fetch(this.base + where, {
        method, headers: { 'Content-Type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
      });
      ({ value } = await response.json());
    } catch (error) {
      if (!this.session) throw error;  // still starting
      throw this.gone(`WebKitWebDriver no longer answers (${error.message})`);
    }
    if (value?.error === 'invalid session id' && this.session) {
      throw this.gone(`the MiniBrowser session ended: ${value.message}`);
    }
    if (value?.error) throw new Error(`WebDriver ${where}: ${value.error}: ${value.message}`);
    return value;
  }

  gone(why) {
    this.lost = true;
    this.driver.kill();
    return new BrowserLost(why);
  }

  async newPage() {
    if (this.lost) await this.start();
    this.problems.length = 0;
    return new WebKitPage(this);
  }

  async close() {
    await this.call('DELETE', `/session/${this.session}`).catch(() => {});
    this.driver.kill();
  }
}

export const launch = () => WebKitBrowser.launch();
