// The page's pictures for the README: the form with a report, and with the
// error box, in a headless Chromium, and on a phone's screen (360 x 640 CSS
// pixels, device pixel ratio 2, touch) with a report calculated by a tap,
// as scripts/screenshot-web asks.
//
//   node screenshot.mjs PAGE_FOLDER OUTPUT_FOLDER
//
// Writes web-window.png, web-error.png and web-phone.png; fails unless the
// reports and the error message the page shows are the expected ones.

import assert from 'node:assert/strict';
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {Browser} from './browser.mjs';

const [folder, output] = process.argv.slice(2);
if (!folder || !output) {
  console.error('usage: node screenshot.mjs PAGE_FOLDER OUTPUT_FOLDER');
  process.exit(2);
}
const browser = await Browser.open({folder});
try {
  const page = await browser.newPage();
  await page.setLanguage('ru-RU');
  const shoot = async (name, width, height) => {
    await page.send('Emulation.setDeviceMetricsOverride',
                    {width, height, deviceScaleFactor: 1, mobile: false});
    await page.settle();
    // A tapped button shows as pressed for a moment after the tap.
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.settle();
  const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
    writeFileSync(join(output, name), Buffer.from(data, 'base64'));
    console.log(join(output, name));
  };
  await page.open(browser.url, `document.getElementById('TForm1') !== null &&
      !document.getElementById('TForm1').classList.contains('forms-hidden')`, 'the form');
  await page.click('#TForm1-Button1');
  assert.equal(await page.evaluate(`document.getElementById('TForm1-Label4').textContent`),
               'Дистанция: 100 м\nВремя: 12 мин 70 сек \nСкорость: 0,46 км/час');
  await shoot('web-window.png', 473, 265);
  await page.click('#TForm1-Edit2');
  await page.press('Ctrl+A');
  await page.type('0');
  await page.click('#TForm1-Button1');
  assert.equal(await page.evaluate(`document.querySelector('dialog[open] .forms-error-text')
      .textContent`), 'Floating point division by zero.');
  await shoot('web-error.png', 473, 265);

  await page.emulatePhone({width: 360, height: 640, ratio: 2});
  await page.open(browser.url, `document.getElementById('TForm1') !== null &&
      !document.getElementById('TForm1').classList.contains('forms-hidden')`, 'the form on a phone');
  await page.tap('#TForm1-Button1');
  assert.equal(await page.evaluate(`document.getElementById('TForm1-Label4').textContent`),
               'Дистанция: 100 м\nВремя: 12 мин 70 сек \nСкорость: 0,46 км/час');
  // A tapped button shows as pressed for a moment after the tap.
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.settle();
  const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
  writeFileSync(join(output, 'web-phone.png'), Buffer.from(data, 'base64'));
  console.log(join(output, 'web-phone.png'));
} finally {
  await browser.close();
}
