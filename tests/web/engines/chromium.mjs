// Chromium: Debian's chromium, headless, driven by playwright-core over the
// DevTools protocol, which also gives the keypad's key of any layout, an
// input method's composition, the accessibility tree, touch screens and the
// install check.

import { require } from '../browser.mjs';
import { DriverPage } from './driver_page.mjs';

const { chromium } = require('playwright-core');

export const options = {
  executablePath: process.env.KALTO_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--disable-default-apps'],
};
const permissions = ['clipboard-read', 'clipboard-write'];

class ChromiumPage extends DriverPage {
  constructor(page) {
    super(page);
    this.mouse = page.mouse;
  }

  tap(selector) { return this.page.tap(selector); }
  dragAndDrop(from, to) { return this.page.dragAndDrop(from, to); }
  selectAll(selector) { return this.page.locator(selector).selectText(); }
  press(combination) { return this.page.keyboard.press(combination); }

  async keypad(mark) {
    await this.devTools(async (client) => {
      const key = { key: mark, code: 'NumpadDecimal', windowsVirtualKeyCode: 110, location: 3 };
      await client.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key, text: mark, unmodifiedText: mark });
      await client.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    });
  }

  // An input method's composition of `text`, then its commit.
  async commit(text) {
    await this.devTools(async (client) => {
      await client.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
      await client.send('Input.insertText', { text });
    });
  }

  async axNode(id) {
    return this.devTools(async (client) => {
      const { result } = await client.send('Runtime.evaluate', { expression: `document.getElementById(${JSON.stringify(id)})` });
      const { node } = await client.send('DOM.describeNode', { objectId: result.objectId });
      const { nodes } = await client.send('Accessibility.getPartialAXTree',
        { backendNodeId: node.backendNodeId, fetchRelatives: false });
      return nodes[0];
    });
  }

  async accessible(id, property) { return (await this.axNode(id))?.[property]?.value ?? ''; }
  async role(id) { return (await this.axNode(id))?.role?.value ?? ''; }

  async named(id, name, role) {
    return await this.accessible(id, 'name') === name && (!role || await this.role(id) === role);
  }

  async devTools(use) {
    const client = await this.page.context().newCDPSession(this.page);
    try {
      return await use(client);
    } finally {
      await client.detach();
    }
  }

  screenshot() { return this.page.screenshot(); }  // the viewport, as PNG
}

class ChromiumBrowser {
  static async launch() {
    const browser = new ChromiumBrowser();
    browser.browser = await chromium.launch(options);
    browser.context = await browser.browser.newContext({ permissions, viewport: { width: 1024, height: 768 } });
    return browser;
  }

  async newPage() { return new ChromiumPage(await this.context.newPage()); }

  // A context of its own: a phone's screen, touch and density, a script
  // run before the page's.
  async newContext({ initScript, ...contextOptions } = {}) {
    const context = await this.browser.newContext({ permissions, ...contextOptions });
    if (initScript) await context.addInitScript(initScript);
    return { newPage: async () => new ChromiumPage(await context.newPage()), close: () => context.close() };
  }

  close() { return this.browser.close(); }
}

export const launch = () => ChromiumBrowser.launch();

// A browser that keeps its profile in `profile` (as an installed site
// needs), and its one context.
export async function launchWithProfile(profile, contextOptions) {
  const context = await chromium.launchPersistentContext(profile, { ...options, ...contextOptions });
  return { newPage: async () => new ChromiumPage(await context.newPage()), close: () => context.close() };
}
