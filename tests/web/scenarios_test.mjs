// The shared scenario table (tests/scenarios/scenarios.txt) played on the
// page in the engine KALTO_ENGINE names: real clicks in the list, real keys
// into the boxes (the editing shortcuts as Ctrl and a letter, the keypad's
// decimal key as the keypad's), pastes with Shift+Insert from the
// clipboard, the error boxes closed with Return as they come and checked
// in order, and names and descriptions read from the browser's
// accessibility tree where its driver reads them.
//   node scenarios_test.mjs SITE_DIR SCENARIO_JSON.js

import { execFileSync } from 'node:child_process';
import { EngineUnsupported, engine, launch, openWindow, runChecks, serve, waitUntil } from './browser.mjs';

const [site, tableTool] = process.argv.slice(2);
const table = JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', tableTool], { encoding: 'utf8' }));

// Keys for the control characters a scenario types.
const namedKeys = { '\b': 'Backspace', '\r': 'Enter', '\x1b': 'Escape', '\t': 'Tab' };

function keyOf(character) {
  if (namedKeys[character]) return namedKeys[character];
  const code = character.charCodeAt(0);
  if (code >= 1 && code <= 26) return `Control+Key${String.fromCharCode(code + 64)}`;
  return null;
}

class Player {
  constructor(page) {
    this.page = page;
    this.errors = [];  // error boxes seen and closed, not yet checked
  }

  // Every open error box: its text noted, closed with Return on its OK.
  async collectErrors() {
    for (;;) {
      const open = await this.page.evaluate(() => {
        const box = document.getElementById('errorBox');
        return box.open ? { text: document.getElementById('errorText').textContent, shown: box.dataset.shown } : null;
      });
      if (open === null) return;
      this.errors.push(open.text);
      await this.page.press('Enter');
      // Closed, or the next box of the queue shows.
      await waitUntil(() => this.page.evaluate((shown) => {
        const box = document.getElementById('errorBox');
        return !box.open || box.dataset.shown !== shown;
      }, open.shown), 'the error box to close at Return');
    }
  }

  async focusBox(name) {
    const focused = await this.page.evaluate((id) => document.activeElement?.id === id, name);
    if (!focused) {
      await this.page.focus(`#${name}`);
      await this.page.press('End');
    }
  }

  async textOf(name) {
    return this.page.evaluate((id) => {
      const element = document.getElementById(id);
      return element instanceof HTMLInputElement ? element.value : element.textContent;
    }, name);
  }

  async play(step) {
    const where = `line ${step.line}`;
    const page = this.page;
    switch (step.kind) {
      case 'select':
        await this.collectErrors();
        await page.click(`#country-${step.country}`);
        break;
      case 'type':
        await this.collectErrors();
        await this.focusBox(step.control);
        for (const character of step.text) {
          const key = keyOf(character);
          if (key) await page.press(key);
          else await page.type(character);
          await this.collectErrors();
        }
        break;
      case 'keypad':
        await this.collectErrors();
        await this.focusBox(step.control);
        await page.keypad(step.text);
        break;
      case 'set':
        throw new EngineUnsupported('no assistive technology sets a box\'s text from the test');
      case 'commit':
        await this.collectErrors();
        await this.focusBox(step.control);
        await page.commit(step.text);
        break;
      case 'paste':
        await this.collectErrors();
        await page.setClipboard(step.text);
        await page.selectAll(`#${step.control}`);
        await page.press('Shift+Insert');
        await this.collectErrors();
        break;
      case 'select-all':
        await this.collectErrors();
        await page.selectAll(`#${step.control}`);
        break;
      case 'press': {
        const keys = { Up: 'ArrowUp', Down: 'ArrowDown', Home: 'Home', End: 'End', PageUp: 'PageUp', PageDown: 'PageDown' };
        await this.collectErrors();
        await page.focus(`#${step.control}`);
        await page.press(keys[step.text]);
        break;
      }
      case 'clear':
        await this.collectErrors();
        await page.selectAll(`#${step.control}`);
        await page.press('Delete');
        break;
      case 'expect': {
        const shown = await this.textOf(step.control);
        if (shown !== step.text) throw new Error(`${where}: ${step.control} shows ${JSON.stringify(shown)}, not ${JSON.stringify(step.text)}`);
        break;
      }
      case 'hint': {
        // The hint and where it stands: just above its own box, on its left edge.
        const shown = await page.evaluate((name) => {
          const element = document.getElementById('keyHint');
          if (element.hidden) return null;
          const hint = element.getBoundingClientRect();
          const box = document.getElementById(name).getBoundingClientRect();
          return { text: element.textContent, left: hint.left - box.left, above: box.top - hint.bottom };
        }, step.control);
        if (shown?.text !== step.text) {
          throw new Error(`${where}: the hint is ${JSON.stringify(shown?.text ?? null)}, not ${JSON.stringify(step.text)}`);
        }
        if (Math.abs(shown.left) > 1 || shown.above < 0 || shown.above > 4) {
          throw new Error(`${where}: the hint stands ${shown.left} px right of ${step.control} and ${shown.above} px above it`);
        }
        break;
      }
      case 'no-hint': {
        const hidden = await page.evaluate(() => document.getElementById('keyHint').hidden);
        if (!hidden) throw new Error(`${where}: a hint shows`);
        break;
      }
      case 'wait':
        await new Promise((resolve) => { setTimeout(resolve, step.seconds * 1000); });
        break;
      case 'name':
      case 'description': {
        let read;
        try {
          read = await page.accessible(step.control, step.kind);
        } catch (error) {
          if (!(error instanceof EngineUnsupported)) throw error;
          if (step.kind === 'name' && await page.named(step.control, step.text)) break;
          if (step.kind === 'name') throw new Error(`${where}: ${step.control} is not named ${JSON.stringify(step.text)}`);
          console.log(`     ${where}: ${step.control}'s ${step.kind} not read in ${engine}: ${error.message}`);
          break;
        }
        if (read !== step.text) throw new Error(`${where}: ${step.control}'s ${step.kind} reads ${JSON.stringify(read)}`);
        break;
      }
      case 'error': {
        await this.collectErrors();
        const shown = this.errors.shift();
        if (shown === undefined) throw new Error(`${where}: no error box`);
        if (shown !== step.text) throw new Error(`${where}: the error box shows ${JSON.stringify(shown)}`);
        break;
      }
      case 'no-error':
        await this.collectErrors();
        if (this.errors.length) throw new Error(`${where}: unexpected error box ${JSON.stringify(this.errors)}`);
        break;
      default:
        throw new Error(`${where}: unknown step ${step.kind}`);
    }
  }
}

const server = await serve(site);
const browser = await launch();
if (table.length < 20) throw new Error(`the table holds ${table.length} scenarios`);
await runChecks(table.map((scenario) => [scenario.name, async () => {
  const page = await openWindow(browser, `${server.url}?separator=${encodeURIComponent(scenario.separator)}`);
  try {
    const player = new Player(page);
    for (const step of scenario.steps) {
      try {
        await player.play(step);
      } catch (error) {
        if (!(error instanceof EngineUnsupported)) throw error;
        console.log(`     line ${step.line} and the rest of the scenario not played in ${engine}: ${error.message}`);
        return;
      }
    }
    await player.play({ kind: 'no-error', line: 'end' });
    if (page.problems.length) throw new Error(page.problems.join('\n'));
  } finally {
    await page.close();
  }
}]));
await browser.close();
await server.close();
