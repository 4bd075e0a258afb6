// A slice of the digits driver in a worker of the page: the message gives
// the driver's arguments, the answer is its printed lines and its status.
self.onmessage = ({ data: args }) => {
  const lines = [];
  self.Module = {
    arguments: args.map(String),
    print: (line) => lines.push(line),
    printErr: (line) => lines.push(`error: ${line}`),
    onExit: (status) => postMessage({ status, lines }),
    onAbort: (what) => postMessage({ status: 1, lines: [...lines, `aborted: ${what}`] }),
  };
  importScripts('digits_driver.js');
};
