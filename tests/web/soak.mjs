// The page under a long run (scripts/soak-web): CALCULATIONS calculations
// through the page with the browser's own input, a valid and an invalid
// distance by turns, each report and each error box checked (and the box
// closed with Enter); then the growth of the JavaScript heap (after a
// garbage collection) and of the WebAssembly memory from after a warm-up
// to the end, read through the DevTools protocol.
//
//   node soak.mjs PAGE_FOLDER [CALCULATIONS]    (default 10000)
//
// Exits 1 at the first wrong report or box.

import assert from 'node:assert/strict';

import {Browser} from './browser.mjs';

const [folder, countText] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node soak.mjs PAGE_FOLDER [CALCULATIONS]');
  process.exit(2);
}
const count = Number(countText ?? 10000);
const warmUp = Math.min(1000, count >> 2);
const report = 'Дистанция: 100 м\nВремя: 12 мин 70 сек \nСкорость: 0,46 км/час';
const message = "'abc' is not a valid integer value.";

const browser = await Browser.open({folder});
try {
  const page = await browser.newPage();
  await page.setLanguage('ru-RU');
  await page.open(browser.url, `document.getElementById('TForm1') !== null &&
      !document.getElementById('TForm1').classList.contains('forms-hidden')`, 'the form');
  await page.send('HeapProfiler.enable');
  page.frames = false;
  const memory = async () => {
    await page.send('HeapProfiler.collectGarbage');
    const {usedSize} = await page.send('Runtime.getHeapUsage');
    return {heap: usedSize, wasm: await page.evaluate('wasmMemory.buffer.byteLength')};
  };
  const state = `(() => {
    const box = document.querySelector('dialog[open] .forms-error-text');
    return {label4: document.getElementById('TForm1-Label4').textContent,
            box: box && box.textContent, boxes: document.querySelectorAll('dialog').length};
  })()`;
  let before;
  const started = Date.now();
  for (let i = 0; i < count; ++i) {
    if (i === warmUp) before = await memory();
    const valid = i % 2 === 0;
    await page.click('#TForm1-Edit1');
    await page.press('Ctrl+A');
    await page.type(valid ? '100' : 'abc');
    await page.click('#TForm1-Button1');
    const seen = await page.evaluate(state);
    if (valid) {
      assert.deepEqual(seen, {label4: report, box: null, boxes: 0}, `calculation ${i}`);
    } else {
      assert.deepEqual(seen, {label4: report, box: message, boxes: 1}, `calculation ${i}`);
      await page.press('Enter');
      // The box leaves the page a moment after it closes (forms.js).
      await page.waitFor(`document.querySelectorAll('dialog').length === 0`,
                         `the box of calculation ${i} to close`, 5);
    }
  }
  const after = await memory();
  const seconds = (Date.now() - started) / 1000;
  console.log(`${count} calculations in ${seconds.toFixed(0)} s, every report and box as expected`);
  console.log(`from calculation ${warmUp} to the end: JavaScript heap ${before.heap} -> ${
    after.heap} bytes (${after.heap - before.heap >= 0 ? '+' : ''}${after.heap - before.heap}), ` +
              `WebAssembly memory ${before.wasm} -> ${after.wasm} bytes`);
} finally {
  await browser.close();
}
