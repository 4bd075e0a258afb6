// Routes the user's input to the core: a press or a key in the country
// list, and every way text reaches a box (keys, input methods, pastes,
// drops), each given to the entry rules before the box changes.

import { layout } from './table.js';
import { boxChanged, keyTyped, listKeyRow, selectCountry, shortcutOf, textArrived } from './core.js';
import { hideHoverHint, hideKeyHint } from './hints.js';

let selectedRow = -1;

function selectRow(list, row) {
  if (row < 0 || row >= layout.countries.length || row === selectedRow) return;
  if (selectedRow >= 0) list.children[selectedRow].setAttribute('aria-selected', 'false');
  selectedRow = row;
  const item = list.children[row];
  item.setAttribute('aria-selected', 'true');
  list.setAttribute('aria-activedescendant', item.id);
  selectCountry(row);
}

export function wireTree(list) {
  // A press selects, as in a desktop list. The list takes the focus first,
  // so that an error box the selection opens keeps it.
  list.addEventListener('mousedown', (event) => {
    if (event.button !== 0) return;
    event.preventDefault();
    list.focus();
    const item = event.target.closest('.row');
    if (item) selectRow(list, [...list.children].indexOf(item));
  });
  list.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (!Object.hasOwn(layout.listKeys, event.key)) return;
    event.preventDefault();
    const shown = Math.floor(list.clientHeight / layout.tree.rowHeight);
    selectRow(list, listKeyRow(layout.listKeys[event.key], selectedRow, layout.countries.length, shown));
  });
}

const pasteTypes = new Set(['insertFromPaste', 'insertFromPasteAsQuotation', 'insertFromYank']);

export function wireBox(box) {
  let composing = null;  // the box before an input method's composition

  box.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    if (event.key === 'Escape') hideKeyHint();
    // Undo and redo by the rule that names the editing shortcuts: Ctrl+Y
    // too, which browsers on Linux leave undone, and in WebKitGTK, which
    // leaves Ctrl+Z to its host.
    const shortcut = event.ctrlKey && !event.altKey && /^[a-z]$/i.test(event.key)
      ? shortcutOf(event.key.toUpperCase().charCodeAt(0) - 64, event.shiftKey) : null;
    if (shortcut === layout.shortcuts.undo || shortcut === layout.shortcuts.redo) {
      event.preventDefault();
      document.execCommand(shortcut === layout.shortcuts.undo ? 'undo' : 'redo');
      return;
    }
    // The keypad's decimal key types the separator whatever mark its
    // layout gives: the core sets the box.
    if (event.code === 'NumpadDecimal' && [...event.key].length === 1) {
      event.preventDefault();
      keyTyped(box, event.key, true);
      return;
    }
    // Every other key that types text comes as 'beforeinput'; the editing
    // shortcuts, Return and Escape type none, and act as in any text box
    // (a paste comes back through the paste rules).
  });

  box.addEventListener('beforeinput', (event) => {
    const type = event.inputType;
    const data = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
    if (type === 'insertText' && [...data].length === 1) {
      if (keyTyped(box, data, false) !== 'insert') event.preventDefault();
    } else if (type === 'insertText' || type === 'insertReplacementText') {
      event.preventDefault();
      textArrived(box, data, 'inputMethod');
    } else if (pasteTypes.has(type)) {
      event.preventDefault();
      textArrived(box, data, 'paste');
    } else if (type === 'insertFromDrop') {
      event.preventDefault();
      textArrived(box, data, 'drop');
    } else if (type === 'insertLineBreak' || type === 'insertParagraph') {
      event.preventDefault();
    }
    // Deletions, cuts and undo change the box as usual: 'input' follows.
  });

  box.addEventListener('input', (event) => {
    if (!event.isComposing && composing === null) boxChanged(box);
  });

  // An input method's composition cannot always be cancelled (phone
  // keyboards): its result is taken back and given to the entry rules.
  box.addEventListener('compositionstart', () => {
    composing = { text: box.value, selection: [box.selectionStart, box.selectionEnd] };
  });
  box.addEventListener('compositionend', (event) => {
    const before = composing;
    composing = null;
    if (before === null) return;
    box.value = before.text;
    textArrived(box, event.data ?? '', 'inputMethod', before.selection, before.text);
  });

  box.addEventListener('drop', () => hideHoverHint());
  box.addEventListener('blur', hideKeyHint);  // one hint at a time, as on the desktop
}
