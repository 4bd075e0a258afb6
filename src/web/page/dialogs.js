// The error box, its queue and where the focus goes back; and the menu
// that copies a result.

import { copiedAmount } from './core.js';
import { hideHoverHint, hideKeyHint, showAt } from './hints.js';
import { layout } from './table.js';

const errorQueue = [];
let focusBeforeError = null;

// Shows the error box, or queues it behind the one open.
export function showError(caption, text) {
  errorQueue.push({ caption, text });
  if (!errorBox.open) nextError();
}

const errorBox = document.getElementById('errorBox');

function nextError() {
  const error = errorQueue.shift();
  if (!error) return;
  if (!focusBeforeError) focusBeforeError = document.activeElement;
  hideHoverHint();
  hideKeyHint();
  document.getElementById('errorCaption').textContent = error.caption;
  document.getElementById('errorText').textContent = error.text;
  errorBox.dataset.shown = String(Number(errorBox.dataset.shown ?? 0) + 1);
  errorBox.showModal();
  document.getElementById('errorOk').focus();
}

export function wireErrorBox() {
  document.getElementById('errorOk').addEventListener('click', () => errorBox.close());
  errorBox.addEventListener('close', () => {
    if (errorQueue.length) {
      nextError();
      return;
    }
    const back = focusBeforeError;
    focusBeforeError = null;
    if (back && back.isConnected) back.focus();
  });
}

const copyMenu = document.getElementById('copyMenu');

// The menu's one entry, `entry`, copies `label`'s amount; the focus comes
// back where it was once the menu closes.
let focusBeforeMenu = null;
function openCopyMenu(label, x, y, entry) {
  hideHoverHint();
  focusBeforeMenu = document.activeElement;
  document.getElementById('copyAction').textContent = entry;
  showAt(copyMenu, x, y);
  copyMenu.dataset.from = label.id;
  document.getElementById('copyAction').focus();
}

// The menu opens at a right click, and on a touch screen at a long press:
// Safari on iOS sends no 'contextmenu' for one, so the press is timed here
// in every engine (a touch's own 'contextmenu' is left out).
export function wireCopy(label) {
  label.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (event.pointerType !== 'touch' && !touched) openCopyMenu(label, event.clientX, event.clientY, layout.copyAction);
  });
  let timer = 0;
  let touched = false;
  const cancel = () => clearTimeout(timer);
  label.addEventListener('pointerdown', (event) => {
    touched = event.pointerType === 'touch';
    if (!touched) return;
    const { clientX: x, clientY: y } = event;
    cancel();
    timer = setTimeout(() => openCopyMenu(label, x, y, layout.copyAction), layout.hintDelayMs);
  });
  for (const end of ['pointerup', 'pointercancel', 'pointerleave']) label.addEventListener(end, cancel);
}

// Without a mouse: the menu key or Shift+F10 in a box offers its result.
export function wireBoxCopy(box, label) {
  box.addEventListener('keydown', (event) => {
    if (event.key !== 'ContextMenu' && !(event.key === 'F10' && event.shiftKey)) return;
    event.preventDefault();
    const rect = box.getBoundingClientRect();
    const amount = copiedAmount(label.textContent);
    openCopyMenu(label, rect.left, rect.bottom, `${layout.copyAction} ${amount}`);
  });
}

export function wireCopyMenu() {
  const action = document.getElementById('copyAction');
  action.addEventListener('click', async () => {
    copyMenu.hidden = true;
    focusBeforeMenu?.focus();
    const text = document.getElementById(copyMenu.dataset.from).textContent;
    const amount = copiedAmount(text);
    try {
      await navigator.clipboard.writeText(amount);
    } catch {
      // No clipboard here (an insecure address): nothing is copied.
    }
  });
  const close = () => { copyMenu.hidden = true; };
  document.addEventListener('pointerdown', (event) => { if (!copyMenu.contains(event.target)) close(); });
  copyMenu.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    close();
    focusBeforeMenu?.focus();
  });
  action.addEventListener('blur', close);
}
