// What playwright's and puppeteer's pages do alike, under the one page
// interface of tests/web/browser.mjs: the engine's module adds the rest.
export class DriverPage {
  // `problems` gathers the page's errors and its console's errors and
  // warnings ('warning' in playwright, 'warn' in puppeteer).
  constructor(page, problems = []) {
    this.page = page;
    this.problems = problems;
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (['error', 'warning', 'warn'].includes(message.type())) problems.push(`console: ${message.text()}`);
    });
  }

  goto(url) { return this.page.goto(url); }
  reload() { return this.page.reload(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  evaluateScript(source) { return this.page.evaluate(source); }
  focus(selector) { return this.page.focus(selector); }
  click(selector, { button = 'left' } = {}) { return this.page.click(selector, { button }); }
  type(text, { delay = 0 } = {}) { return this.page.keyboard.type(text, { delay }); }
  setClipboard(text) { return this.page.evaluate((t) => navigator.clipboard.writeText(t), text); }
  clipboard() { return this.page.evaluate(() => navigator.clipboard.readText()); }
  close() { return this.page.close(); }
}
