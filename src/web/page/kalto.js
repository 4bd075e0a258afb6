// Kalto's page: loads the core (core.js), builds the window from its
// layout table (window.js), routes the user's events to it (input.js),
// which runs them as the desktop programs do and calls back through `page`
// to show what follows (hints.js, dialogs.js).

import { pictureDrawing, startCore } from './core.js';
import { showError, wireBoxCopy, wireCopy, wireCopyMenu, wireErrorBox } from './dialogs.js';
import { hideHoverHint, hideKeyHint, placeKeyHint, showKeyHint, wireHoverHint } from './hints.js';
import { wireBox, wireTree } from './input.js';
import { layout } from './table.js';
import { buildWindow, byName, controls, formElement } from './window.js';

// What the core asks of the page.
const page = {
  showText(id, text) {
    controls[id].textContent = text;
  },
  showError,
  showHint(id, text) {
    showKeyHint(controls[id], text);
  },
  hideHint: hideKeyHint,
  showBackground() {
    formElement.classList.add('background');
  },
  setBoxText(id, text, caret) {
    const box = controls[id];
    box.value = text;
    if (document.activeElement === box) box.setSelectionRange(caret, caret);
  },
};

// "?separator=," or "?separator=." chooses; otherwise the browser's
// language writes 1.5 with it. A tag no engine knows ("C", from a Linux
// session in the C locale) writes it as the C locale does.
function decimalMark() {
  const asked = new URLSearchParams(location.search).get('separator');
  if (asked === ',' || asked === '.') return asked;
  try {
    const part = new Intl.NumberFormat(navigator.languages?.[0] ?? navigator.language)
      .formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  } catch {
    return '.';
  }
}

let offset = { x: 0, y: 0 };
let scale = 1;

function applyTransform() {
  formElement.style.transform = `translate(${offset.x}px, ${offset.y}px) scale(${scale})`;
}

// A narrow or short screen scales the whole window down; it never grows.
function fit() {
  scale = Math.min(1, innerWidth / layout.window.width, innerHeight / layout.window.height);
  applyTransform();
}

// A press on the bare surface (not on a control that takes it) moves the
// window within the page.
function wireMove() {
  const takesPress = (target) => target.closest('input, a, button, .tree');
  formElement.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 || takesPress(event.target)) return;
    event.preventDefault();
    const start = { x: event.clientX - offset.x, y: event.clientY - offset.y };
    formElement.setPointerCapture(event.pointerId);
    // A corner of the window always stays in the page, to be taken again.
    const keep = 40;
    const move = (e) => {
      const room = { x: (innerWidth + layout.window.width * scale) / 2 - keep,
                     y: (innerHeight + layout.window.height * scale) / 2 - keep };
      offset = { x: Math.max(-room.x, Math.min(room.x, e.clientX - start.x)),
                 y: Math.max(-room.y, Math.min(room.y, e.clientY - start.y)) };
      applyTransform();
    };
    const end = () => {
      formElement.removeEventListener('pointermove', move);
      formElement.removeEventListener('pointerup', end);
      formElement.removeEventListener('pointercancel', end);
    };
    formElement.addEventListener('pointermove', move);
    formElement.addEventListener('pointerup', end);
    formElement.addEventListener('pointercancel', end);
  });
}

// The installed app's window closes; a tab keeps the page, without the
// window, and a button brings a new one back. So does an installed app
// whose window will not close (a Home Screen app on iOS ignores it).
function wireClose(button) {
  const reopen = document.getElementById('reopen');
  button.addEventListener('click', () => {
    hideHoverHint();
    if (matchMedia('(display-mode: standalone), (display-mode: minimal-ui)').matches) {
      window.close();
      if (window.closed) return;
    }
    formElement.hidden = true;
    reopen.hidden = false;
    reopen.focus();
  });
  reopen.addEventListener('click', () => location.reload());
}

// The background this screen will show, fetched through the service worker
// once it serves the page, so that it keeps it for use offline.
function fetchBackground() {
  const workers = navigator.serviceWorker;
  if (!workers) return;
  const drawing = pictureDrawing();
  const get = () => fetch(`pictures/fond${drawing > 1 ? `@${drawing}x` : ''}.png`).catch(() => {});
  if (workers.controller) get();
  else workers.addEventListener('controllerchange', get, { once: true });
}

// A core that does not load (a damaged or missing file, an engine without
// WebAssembly): a message in the window's place, and a way to try again.
function showFailure(error) {
  document.getElementById('failure').hidden = false;
  document.getElementById('failureReason').textContent = String(error?.message ?? error);
  document.getElementById('retry').addEventListener('click', () => location.reload());
  document.documentElement.dataset.ready = 'failed';
}

async function start() {
  await startCore(page, decimalMark());
  buildWindow();
  wireTree(byName('TreeView1'));
  for (const name of layout.boxes) wireBox(byName(name));
  for (const control of layout.controls) {
    if (control.hint) wireHoverHint(controls[control.id], control.hint);
    if (control.offersCopy) wireCopy(controls[control.id]);
    if (control.result) wireBoxCopy(controls[control.id], byName(control.result));
  }
  wireErrorBox();
  wireCopyMenu();
  wireMove();
  wireClose(byName('Image3'));
  addEventListener('resize', fit);
  addEventListener('blur', hideHoverHint);
  for (const moved of ['resize', 'scroll']) {
    addEventListener(moved, () => { if (!document.getElementById('keyHint').hidden) placeKeyHint(); }, { passive: true });
  }
  document.addEventListener('keydown', hideHoverHint, true);
  fit();
  await Promise.all(['11px "Kalto Tahoma"', 'bold 11px "Kalto Tahoma"', '12px "Kalto Mono"']
    .map((font) => document.fonts.load(font).catch(() => {})));
  formElement.hidden = false;
  byName('TreeView1').focus();
  document.documentElement.dataset.ready = 'true';
  performance.mark('kalto-ready');
  fetchBackground();
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
start().catch(showFailure);
