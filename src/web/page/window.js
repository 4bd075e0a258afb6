// Builds the window from the layout table that the core hands over: each
// control an element of the page where the table puts it, in its colours
// and font. Everything put in the page is text.

import { layout } from './table.js';
import { pictureDrawing, transparentPixel } from './core.js';

export const formElement = document.getElementById('MainForm');
export const controls = [];  // the page's element for each control, by id
const families = {
  Tahoma: '"Kalto Tahoma", Tahoma, sans-serif',
  // Liberation Mono, as the desktop window maps Courier New, in every engine.
  'Courier New': '"Kalto Mono", "Courier New", monospace',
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
  if (control.announced) {  // a result, the rate line: read out as they change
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

// The close picture: the drawing for this screen's density, without its
// transparent colour.
function buildClose(control) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'close';
  button.setAttribute('aria-label', control.accessibleName);
  const canvas = document.createElement('canvas');
  button.append(canvas);
  drawAtEveryRatio(() => drawClose(canvas, control));
  return button;
}

// Draws now, and again at each change of the screen's pixel ratio: a media
// query matches one ratio, so each change watches for the next.
function drawAtEveryRatio(draw) {
  draw();
  matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => drawAtEveryRatio(draw),
    { once: true });
}

// Clears every pixel of a picture's transparent colour in its RGBA data.
export function leaveOutTransparent(data, width, height) {
  const key = transparentPixel(width, height) * 4;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i] === data[key] && data[i + 1] === data[key + 1] && data[i + 2] === data[key + 2]) data[i + 3] = 0;
  }
}

function drawClose(canvas, control) {
  const drawing = pictureDrawing();
  const image = new Image();
  image.onload = () => {
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
    leaveOutTransparent(pixels.data, canvas.width, canvas.height);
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
  box.setAttribute('aria-labelledby', control.title);
  return box;
}

// Safari on iOS zooms the page into a focused box whose text is under
// 16 px. On a touch screen such a box takes its text at 16 px and is drawn
// smaller by as much, border and margin too, so that it shows at the
// table's size and the page stays put.
const kUnzoomedTextSize = 16;
function keepFromZooming(box, control) {
  const shrink = control.font.size / kUnzoomedTextSize;
  if (!(shrink < 1) || !matchMedia('(pointer: coarse)').matches) return;
  const [, , width, height] = control.rect;
  box.classList.add('unzoomed');
  box.style.setProperty('--shrink', String(shrink));
  box.style.fontSize = `${kUnzoomedTextSize}px`;
  box.style.width = `${width / shrink}px`;
  box.style.height = `${height / shrink}px`;
}

const builders = {
  autoLabel: buildLabel, fixedLabel: buildLabel, link: buildLabel,
  rectangle: buildShape, roundRect: buildShape, image: buildClose, tree: buildTree, edit: buildEdit,
};

export function buildWindow() {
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
    if (control.kind === 'edit') keepFromZooming(element, control);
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

export function byName(name) {
  return controls[layout.controls.find((c) => c.name === name).id];
}
