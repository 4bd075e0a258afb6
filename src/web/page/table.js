// The layout table the core hands over at start (the window, its controls,
// the texts, times and numbers every module of the page reads), filled in
// once the core has loaded.
export const layout = {};
