// The hints: a control's own after the pointer rests on it (or a long
// press), and the one that says why a key was dropped.

import { layout } from './table.js';

const hoverHint = document.getElementById('hoverHint');
const keyHint = document.getElementById('keyHint');
let hoverTimer = 0;
let keyHintBox = null;  // the box whose hint shows

// Shows a hint or the menu at (x, y), kept within the viewport.
export function showAt(hint, x, y) {
  hint.hidden = false;
  const width = hint.offsetWidth;
  const height = hint.offsetHeight;
  hint.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
  hint.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
}

export function hideHoverHint() {
  clearTimeout(hoverTimer);
  if (!hoverHint.hidden) hoverHint.hidden = true;
}

// A control's hint shows once the pointer has rested on it, and goes after
// a while, when the pointer leaves, or at a key or a button; on a touch
// screen a long press shows it.
export function wireHoverHint(element, text) {
  let point = { x: 0, y: 0 };
  let longPressShown = false;
  const show = () => {
    hoverHint.textContent = text;
    showAt(hoverHint, point.x, point.y + 20);
    clearTimeout(hoverTimer);
    hoverTimer = setTimeout(hideHoverHint, layout.hintShownMs);
  };
  element.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'touch' || !hoverHint.hidden) return;
    point = { x: event.clientX, y: event.clientY };
    clearTimeout(hoverTimer);
    hoverTimer = setTimeout(show, layout.hintDelayMs);
  });
  element.addEventListener('pointerleave', hideHoverHint);
  element.addEventListener('pointerdown', (event) => {
    hideHoverHint();
    longPressShown = false;
    if (event.pointerType !== 'touch') return;
    point = { x: event.clientX, y: event.clientY };
    hoverTimer = setTimeout(() => { longPressShown = true; show(); }, layout.hintDelayMs);
  });
  element.addEventListener('pointerup', () => { if (!longPressShown) hideHoverHint(); });
  // A long press only shows the hint: it is no click.
  element.addEventListener('click', (event) => {
    if (longPressShown) {  // nor does the control act on it (the close picture)
      event.preventDefault();
      event.stopImmediatePropagation();
    }
    longPressShown = false;
  }, true);
  element.addEventListener('contextmenu', (event) => { if (event.pointerType === 'touch') event.preventDefault(); });
}

// Why a key was dropped: above the box, clear of the amount and its result,
// while the box holds what the drop left (the core says when it goes), or
// until Escape or the box loses the focus. The same hint again changes
// nothing: a live region would read it out at every repeated key.
export function showKeyHint(box, text) {
  if (document.getElementById('errorBox').open) return;
  if (!keyHint.hidden && keyHint.textContent === text && keyHintBox === box) return;
  keyHintBox = box;
  keyHint.textContent = text;
  placeKeyHint();
}

export function placeKeyHint() {
  const rect = keyHintBox.getBoundingClientRect();
  keyHint.hidden = false;
  showAt(keyHint, rect.left, rect.top - layout.keyHintGap - keyHint.offsetHeight);
}

export function hideKeyHint() {
  if (!keyHint.hidden) keyHint.hidden = true;
}
