// The calls into the core (kalto-core.js), in the numbers it speaks: the
// boxes, the key outcomes and the text sources come from its layout table.
// Texts go over in the core's own memory, not on its stack: a paste may
// bring any size.

import createKaltoCore from './kalto-core.js';
import { layout } from './table.js';

let core = null;

// Loads the core and starts the window for `mark`, with the layout table.
export async function startCore(page, mark) {
  core = await createKaltoCore({ page });
  Object.assign(layout, JSON.parse(core.UTF8ToString(withText(mark, (text) => core._kalto_start(text)))));
}

// Runs `use` with `text` as a UTF-8 string in the core's memory.
function withText(text, use) {
  const size = core.lengthBytesUTF8(text) + 1;
  const pointer = core._malloc(size);
  if (!pointer) throw new RangeError(`no memory for ${size} bytes`);
  try {
    core.stringToUTF8(text, pointer, size);
    return use(pointer);
  } finally {
    core._free(pointer);
  }
}

const boxIndex = (box) => layout.boxes.indexOf(box.id);

export const selectCountry = (row) => core._kalto_select_country(row);

export const boxChanged = (box) => withText(box.value, (text) => core._kalto_box_changed(boxIndex(box), text));

// What the page does with the key: 'insert' (the browser inserts it),
// 'inserted' (the core set the box) or 'dropped'.
export function keyTyped(box, character, keypad) {
  const outcome = withText(box.value, (text) => core._kalto_key_typed(
    boxIndex(box), character.codePointAt(0), keypad ? 1 : 0, text, box.selectionStart, box.selectionEnd));
  return Object.keys(layout.keyOutcomes).find((name) => layout.keyOutcomes[name] === outcome);
}

export function textArrived(box, incoming, source, selection = [box.selectionStart, box.selectionEnd],
                            before = box.value) {
  withText(before, (text) => withText(incoming, (arriving) => core._kalto_text_arrived(
    boxIndex(box), text, selection[0], selection[1], arriving, layout.textSources[source])));
}

export const copiedAmount = (resultText) =>
  core.UTF8ToString(withText(resultText, (text) => core._kalto_copied_amount(text)));

export const pictureDrawing = () => core._kalto_picture_drawing(devicePixelRatio);
export const shortcutOf = (character, shift) => core._kalto_shortcut_of(character, shift ? 1 : 0);
export const listKeyRow = (key, selected, rows, pageRows) => core._kalto_list_key_row(key, selected, rows, pageRows);
export const transparentPixel = (width, height) => core._kalto_transparent_pixel(width, height);
