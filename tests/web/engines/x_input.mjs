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

// Drags with the first button from one point of the screen to another, at
// a hand's pace: a toolkit's drag takes its target from the motion it has
// seen, and moves that come all at once leave it short of the target.
export async function xDrag(from, to) {
  const pause = () => new Promise((resolve) => setTimeout(resolve, 15));
  xdotool('mousemove', from.x, from.y);
  xdotool('mousedown', 1);
  for (let step = 1; step <= 10; step += 1) {
    await pause();
    xdotool('mousemove', Math.round(from.x + ((to.x - from.x) * step) / 10), Math.round(from.y + ((to.y - from.y) * step) / 10));
  }
  await pause();
  xdotool('mousemove', to.x + 1, to.y);  // a last motion over the target
  await pause();
  xdotool('mouseup', 1);
}
