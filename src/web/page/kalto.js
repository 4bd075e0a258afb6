// Kalto's page: builds the window from the layout table that the core
// hands over, and routes the user's events to the core (kalto-core.js),
// which runs them as the desktop programs do and calls back through
// `page` to show what follows. Everything put in the page is text.

import createKaltoCore from './kalto-core.js';

const Insert = 0;  // the core's answer to a typed key: the browser inserts it
const Boxes = ['EditDevise', 'EditEuro'];

const formElement = document.getElementById('MainForm');
const controls = [];   // the page's element for each control, by id
let layout = null;
let core = null;

// ---- What the core asks of the page -------------------------------------

const errorQueue = [];
let focusBeforeError = null;

const page = {
  showText(id, text) {
    const element = controls[id];
    element.textContent = text;
  },
  showError(caption, text) {
    errorQueue.push({ caption, text });
    if (!errorBox.open) nextError();
  },
  showHint(id, text) {
    showKeyHint(controls[id], text);
  },
  showBackground() {
    formElement.classList.add('background');
  },
  setBoxText(id, text, caret) {
    const box = controls[id];
    box.value = text;
    if (document.activeElement === box) box.setSelectionRange(caret, caret);
  },
};

// ---- The user's decimal mark ---------------------------------------------

// "?separator=," or "?separator=." chooses; otherwise the browser's
// language writes 1.5 with it.
function decimalMark() {
  const asked = new URLSearchParams(location.search).get('separator');
  if (asked === ',' || asked === '.') return asked;
  const part = new Intl.NumberFormat(navigator.languages?.[0] ?? navigator.language)
    .formatToParts(1.5).find((p) => p.type === 'decimal');
  return part ? part.value : '.';
}

// ---- Building the window --------------------------------------------------

const families = {
  Tahoma: '"Kalto Tahoma", Tahoma, sans-serif',
  'Courier New': '"Courier New", "Kalto Mono", monospace',
};

function applyFont(element, font) {
  if (!font.family) return;
  element.style.fontFamily = families[font.family] ?? font.family;
  element.style.fontSize = `${font.size}px`;
  element.style.fontWeight = font.bold ? 'bold' : 'normal';
}

function place(element, control, index) {
  const [left, top, width, height] = control.rect;
  element.id = control.name;
  element.style.left = `${left}px`;
  element.style.top = `${top}px`;
  element.style.zIndex = String(index + 1);
  if (control.kind !== 'autoLabel' && control.kind !== 'link') {
    element.style.width = `${width}px`;
    element.style.height = `${height}px`;
  } else {
    // Its text's width; the line height is the table's.
    element.style.height = `${height}px`;
    element.style.lineHeight = `${height}px`;
  }
  if (control.cursor === 'pointer') element.style.cursor = 'pointer';
}

function buildLabel(control) {
  const element = document.createElement(control.kind === 'link' ? 'a' : 'div');
  element.className = control.kind === 'fixedLabel' ? 'label fixed' : 'label';
  element.textContent = control.startText;
  element.style.color = control.text;
  if (!control.transparent) element.style.background = control.fill;
  if (control.kind === 'link') {
    element.href = layout.authorUrl;
    element.target = '_blank';
    element.rel = 'noopener';
  }
  if (control.description) {
    element.setAttribute('aria-description', control.description);
  }
  if (control.name.startsWith('LabelResultat')) {
    element.setAttribute('aria-live', 'polite');
    element.setAttribute('aria-atomic', 'true');
    element.setAttribute('role', 'status');
  }
  return element;
}

function buildShape(control) {
  const element = document.createElement('div');
  element.className = 'shape';
  element.style.borderWidth = '1px';
  element.style.borderColor = layout.shapeOutline;
  element.style.background = control.fill;
  if (control.corner) element.style.borderRadius = `${control.corner / 2}px`;
  return element;
}

// The close picture: the drawing for this screen's density, without the
// colour of its bottom-left pixel.
function buildClose(control) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'close';
  button.setAttribute('aria-label', control.accessibleName);
  const canvas = document.createElement('canvas');
  button.append(canvas);
  drawClose(canvas, control);
  matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => drawClose(canvas, control),
    { once: true });
  return button;
}

function drawClose(canvas, control) {
  const drawing = core._kalto_picture_drawing(devicePixelRatio);
  const image = new Image();
  image.onload = () => {
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
    const data = pixels.data;
    const key = (canvas.height - 1) * canvas.width * 4;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] === data[key] && data[i + 1] === data[key + 1] && data[i + 2] === data[key + 2]) data[i + 3] = 0;
    }
    context.putImageData(pixels, 0, 0);
  };
  image.src = `pictures/${control.startText}${drawing > 1 ? `@${drawing}x` : ''}.png`;
}

function buildTree(control) {
  const list = document.createElement('div');
  list.className = 'tree';
  list.tabIndex = 0;
  list.setAttribute('role', 'listbox');
  list.setAttribute('aria-label', control.accessibleName);
  list.style.background = control.fill;
  list.style.color = control.text;
  const { indent, rowHeight, lines } = layout.tree;
  layout.countries.forEach((country, row) => {
    const item = document.createElement('div');
    item.className = 'row';
    item.id = `country-${row}`;
    item.setAttribute('role', 'option');
    item.setAttribute('aria-selected', 'false');
    item.style.height = `${rowHeight}px`;
    item.style.lineHeight = `${rowHeight}px`;
    item.style.paddingLeft = `${indent}px`;
    const text = document.createElement('span');
    text.className = 'text';
    text.textContent = country;
    item.append(text);
    list.append(item);
  });
  // The dotted line down through the rows, and a branch to each.
  const sheet = document.styleSheets[0];
  const x = Math.floor(indent / 2);
  const half = rowHeight / 2;
  sheet.insertRule(`.tree .row::before { left: ${x}px; top: 0; bottom: 0; border-left: 1px dotted ${lines}; }`);
  sheet.insertRule(`.tree .row:first-child::before { top: ${half}px; }`);
  sheet.insertRule(`.tree .row:last-child::before { bottom: ${half}px; }`);
  sheet.insertRule(`.tree .row::after { left: ${x}px; width: ${indent - 2 - x}px; top: ${half}px;` +
                   ` border-top: 1px dotted ${lines}; }`);
  return list;
}

function buildEdit(control) {
  const box = document.createElement('input');
  box.type = 'text';
  box.className = 'edit';
  box.inputMode = 'decimal';
  box.autocomplete = 'off';
  box.spellcheck = false;
  box.maxLength = layout.maxAmountLength;
  box.setAttribute('autocapitalize', 'off');
  box.setAttribute('autocorrect', 'off');
  box.setAttribute('enterkeyhint', 'done');
  box.style.color = control.text;
  box.style.background = control.fill;
  box.style.borderColor = layout.editBorder;
  // Named by the title over it, which follows the country.
  box.setAttribute('aria-labelledby', control.name === 'EditDevise' ? 'LabelDevise' : 'LabelEuro');
  return box;
}

const builders = {
  autoLabel: buildLabel, fixedLabel: buildLabel, link: buildLabel,
  rectangle: buildShape, roundRect: buildShape, image: buildClose, tree: buildTree, edit: buildEdit,
};

function buildWindow() {
  const { window: win } = layout;
  formElement.style.width = `${win.width}px`;
  formElement.style.height = `${win.height}px`;
  formElement.style.backgroundColor = win.surface;
  formElement.setAttribute('role', 'region');
  formElement.setAttribute('aria-label', win.caption);
  applyFont(formElement, win.font);
  layout.controls.forEach((control, index) => {
    const element = builders[control.kind](control);
    place(element, control, index);
    applyFont(element, control.font);
    controls[control.id] = element;
    formElement.append(element);
  });
  // The keyboard goes to the list and the two boxes (the table's tab
  // order), then to the link and the close picture.
  const tabbed = layout.controls.filter((c) => c.tabOrder >= 0).sort((a, b) => a.tabOrder - b.tabOrder);
  const rest = layout.controls.filter((c) => c.kind === 'link' || c.kind === 'image');
  for (const control of [...tabbed, ...rest]) formElement.append(controls[control.id]);
  document.getElementById('copyAction').textContent = layout.copyAction;
  document.getElementById('reopen').textContent = win.caption;
}

function byName(name) {
  return controls[layout.controls.find((c) => c.name === name).id];
}

// ---- The country list -----------------------------------------------------

let selectedRow = -1;

function selectRow(list, row) {
  if (row < 0 || row >= layout.countries.length || row === selectedRow) return;
  if (selectedRow >= 0) list.children[selectedRow].setAttribute('aria-selected', 'false');
  selectedRow = row;
  const item = list.children[row];
  item.setAttribute('aria-selected', 'true');
  list.setAttribute('aria-activedescendant', item.id);
  core.ccall('kalto_select_country', null, ['number'], [row]);
}

function wireTree(list) {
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
    const last = layout.countries.length - 1;
    const page = Math.max(1, Math.floor(list.clientHeight / layout.tree.rowHeight) - 1);
    // With nothing selected, Up, Down and Home select the first country.
    const from = selectedRow;
    const targets = {
      ArrowUp: from < 0 ? 0 : from - 1, ArrowDown: from < 0 ? 0 : from + 1,
      Home: 0, End: last, PageUp: Math.max(0, from - page), PageDown: Math.min(last, Math.max(0, from) + page),
    };
    if (!(event.key in targets)) return;
    event.preventDefault();
    selectRow(list, Math.min(last, Math.max(0, targets[event.key])));
  });
}

// ---- The entry boxes ------------------------------------------------------

function boxIndex(box) {
  return Boxes.indexOf(box.id);
}

function keyTyped(box, character, keypad) {
  return core.ccall('kalto_key_typed', 'number', ['number', 'number', 'number', 'string', 'number', 'number'],
    [boxIndex(box), character.codePointAt(0), keypad ? 1 : 0, box.value, box.selectionStart, box.selectionEnd]);
}

function textArrived(box, text, source, selection = [box.selectionStart, box.selectionEnd], before = box.value) {
  core.ccall('kalto_text_arrived', null, ['number', 'string', 'number', 'number', 'string', 'number'],
    [boxIndex(box), before, selection[0], selection[1], text, source]);
}

function boxChanged(box) {
  core.ccall('kalto_box_changed', null, ['number', 'string'], [boxIndex(box), box.value]);
}

const pasteTypes = new Set(['insertFromPaste', 'insertFromPasteAsQuotation', 'insertFromYank']);

function wireBox(box) {
  const sources = layout.textSources;
  let composing = null;  // the box before an input method's composition

  box.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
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
      if (keyTyped(box, data, false) !== Insert) event.preventDefault();
    } else if (type === 'insertText' || type === 'insertReplacementText') {
      event.preventDefault();
      textArrived(box, data, sources.inputMethod);
    } else if (pasteTypes.has(type)) {
      event.preventDefault();
      textArrived(box, data, sources.paste);
    } else if (type === 'insertFromDrop') {
      event.preventDefault();
      textArrived(box, data, sources.drop);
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
    textArrived(box, event.data ?? '', sources.inputMethod, before.selection, before.text);
  });

  box.addEventListener('drop', () => hideHoverHint());
}

// ---- Hints ------------------------------------------------------------------

const hoverHint = document.getElementById('hoverHint');
const keyHint = document.getElementById('keyHint');
let hoverTimer = 0;
let keyHintTimer = 0;
let keyHintBox = null;  // the box whose hint shows

// Shows a hint or the menu at (x, y), kept within the viewport.
function showAt(hint, x, y) {
  hint.hidden = false;
  const width = hint.offsetWidth;
  const height = hint.offsetHeight;
  hint.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
  hint.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
}

function hideHoverHint() {
  clearTimeout(hoverTimer);
  if (!hoverHint.hidden) hoverHint.hidden = true;
}

// A control's hint shows once the pointer has rested on it, and goes after
// a while, when the pointer leaves, or at a key or a button; on a touch
// screen a long press shows it.
function wireHoverHint(element, text) {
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
    if (longPressShown) event.preventDefault();
    longPressShown = false;
  }, true);
  element.addEventListener('contextmenu', (event) => { if (event.pointerType === 'touch') event.preventDefault(); });
}

// Why a key was dropped: above the box, clear of the amount and its result,
// until some time after the last dropped key, whatever is typed between.
// The same hint again only restarts its time: a live region would read it
// out at every repeated key.
function showKeyHint(box, text) {
  if (errorBox.open) return;
  clearTimeout(keyHintTimer);
  keyHintTimer = setTimeout(hideKeyHint, layout.droppedKeyHintMs);
  if (!keyHint.hidden && keyHint.textContent === text && keyHintBox === box) return;
  keyHintBox = box;
  keyHint.textContent = text;
  placeKeyHint();
}

function placeKeyHint() {
  const rect = keyHintBox.getBoundingClientRect();
  keyHint.hidden = false;
  showAt(keyHint, rect.left, rect.top - layout.keyHintGap - keyHint.offsetHeight);
}

function hideKeyHint() {
  clearTimeout(keyHintTimer);
  if (!keyHint.hidden) keyHint.hidden = true;
}

// ---- The error box ---------------------------------------------------------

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

function wireErrorBox() {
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

// ---- Copy on a result ------------------------------------------------------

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

function wireCopy(label) {
  label.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    openCopyMenu(label, event.clientX, event.clientY, layout.copyAction);
  });
}

// Without a mouse: the menu key or Shift+F10 in a box offers its result.
function wireBoxCopy(box, label) {
  box.addEventListener('keydown', (event) => {
    if (event.key !== 'ContextMenu' && !(event.key === 'F10' && event.shiftKey)) return;
    event.preventDefault();
    const rect = box.getBoundingClientRect();
    const amount = core.ccall('kalto_copied_amount', 'string', ['string'], [label.textContent]);
    openCopyMenu(label, rect.left, rect.bottom, `${layout.copyAction} ${amount}`);
  });
}

function wireCopyMenu() {
  const action = document.getElementById('copyAction');
  action.addEventListener('click', async () => {
    copyMenu.hidden = true;
    focusBeforeMenu?.focus();
    const text = document.getElementById(copyMenu.dataset.from).textContent;
    const amount = core.ccall('kalto_copied_amount', 'string', ['string'], [text]);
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

// ---- Moving, closing, fitting ---------------------------------------------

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
// window, and a button brings a new one back.
function wireClose(button) {
  const reopen = document.getElementById('reopen');
  button.addEventListener('click', () => {
    hideHoverHint();
    if (matchMedia('(display-mode: standalone), (display-mode: minimal-ui)').matches) {
      window.close();
      return;
    }
    formElement.hidden = true;
    reopen.hidden = false;
    reopen.focus();
  });
  reopen.addEventListener('click', () => location.reload());
}

// ---- Start -------------------------------------------------------------------

// The background this screen will show, fetched through the service worker
// once it serves the page, so that it keeps it for use offline.
function fetchBackground() {
  const workers = navigator.serviceWorker;
  if (!workers) return;
  const drawing = core._kalto_picture_drawing(devicePixelRatio);
  const get = () => fetch(`pictures/fond${drawing > 1 ? `@${drawing}x` : ''}.png`).catch(() => {});
  if (workers.controller) get();
  else workers.addEventListener('controllerchange', get, { once: true });
}

async function start() {
  core = await createKaltoCore({ page });
  layout = JSON.parse(core.ccall('kalto_start', 'string', ['string'], [decimalMark()]));
  buildWindow();
  wireTree(byName('TreeView1'));
  for (const name of Boxes) wireBox(byName(name));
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
    addEventListener(moved, () => { if (!keyHint.hidden) placeKeyHint(); }, {passive: true});
  }
  document.addEventListener('keydown', hideHoverHint, true);
  fit();
  await document.fonts.load(`11px "Kalto Tahoma"`).catch(() => {});
  formElement.hidden = false;
  byName('TreeView1').focus();
  document.documentElement.dataset.ready = 'true';
  performance.mark('kalto-ready');
  fetchBackground();
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
start();
