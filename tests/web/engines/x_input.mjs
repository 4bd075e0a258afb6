// Real X input on the test's own display, for the engines whose driver
// cannot give it (xdotool through XTEST, xmodmap for a layout's keypad).

import { execFileSync } from 'node:child_process';

export const xdotool = (...args) => execFileSync('xdotool', args.map(String), { stdio: ['ignore', 'ignore', 'inherit'] });

// The keypad's decimal key of a layout that types `mark`: the key's own
// keycode (NumpadDecimal to the page) given that one symbol for the press.
export function pressKeypadDecimal(mark) {
  const keycode = 91;  // KP_Delete / KP_Decimal on X's evdev keymap
  const symbol = mark === ',' ? 'KP_Separator' : 'KP_Decimal';
  const before = execFileSync('xmodmap', ['-pke'], { encoding: 'utf8' }).split('\n')
    .find((line) => line.startsWith(`keycode  ${keycode} `));
  execFileSync('xmodmap', ['-e', `keycode ${keycode} = ${symbol} ${symbol}`]);
  try {
    xdotool('key', symbol);
  } finally {
    if (before) execFileSync('xmodmap', ['-e', before]);
  }
}

// Drags with the first button from one point of the screen to another, in
// steps, as a hand does.
export function xDrag(from, to) {
  xdotool('mousemove', from.x, from.y);
  xdotool('mousedown', 1);
  for (let step = 1; step <= 8; step += 1) {
    xdotool('mousemove', Math.round(from.x + ((to.x - from.x) * step) / 8), Math.round(from.y + ((to.y - from.y) * step) / 8));
  }
  xdotool('mouseup', 1);
}
