// The page's benchmark in a headless Chromium (scripts/bench-web): the time
// to the first contentful paint of the program's page against a bare page
// with one label, both served the same way from the loopback, each load in
// a fresh browser context (nothing cached, no service worker yet), in pairs
// run in alternating order, with the time until the program's own form is
// shown in the same loads (the first paint may be the page's first view of
// the window, drawn before the program runs); click-to-box, the time from a click on
// «Вычислить» to the frame that shows the error box, for distances of
// 1,000, 10,000 and 32,767 digits, as scripts/bench-error-box measures the
// desktop programs; and what the page loads, as it is and compressed
// (gzip -9). With a BASELINE_FOLDER (another build of the page, say the
// last release's), that page's first paint and form too, in the same
// rounds: bare page, page and baseline in turn, in rotating order, so that
// the two builds are compared in one run under the same load.
//
//   node bench.mjs PAGE_FOLDER [PAIRS] [CLICKS] [BASELINE_FOLDER]
//   (default 15 pairs, 5 clicks per length, no baseline)

import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync}
  from 'node:fs';
import {tmpdir} from 'node:os';
import {join, relative} from 'node:path';
import {gzipSync} from 'node:zlib';

import {Browser} from './browser.mjs';

const [folder, pairsText, clicksText, baseline] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node bench.mjs PAGE_FOLDER [PAIRS] [CLICKS] [BASELINE_FOLDER]');
  process.exit(2);
}
const pairs = Number(pairsText ?? 15);
const clicks = Number(clicksText ?? 5);

// The program's page and, beside it, the bare page: one label in the same
// font, with the same style sheet.
const served = mkdtempSync(join(tmpdir(), 'speed-bench-'));
cpSync(folder, join(served, 'page'), {recursive: true});
if (baseline) cpSync(baseline, join(served, 'baseline'), {recursive: true});
writeFileSync(join(served, 'bare.html'), `<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>label</title>
<link rel="stylesheet" href="page/forms.css"></head>
<body><div class="forms-form" style="width: 473px; height: 265px"><span class="forms-label"
style="left: 48px; top: 152px; font: 15px \"Times New Roman\", \"Liberation Serif\""
>Программа готова к расчёту</span></div>
</body></html>
`);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const quartiles = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * (sorted.length - 1)))];
  return [sorted[0], at(0.25), median(sorted), at(0.75), sorted[sorted.length - 1]];
};

const browser = await Browser.open({folder: served});

// The time from the navigation's start to the first contentful paint, in
// milliseconds, of `path` in a fresh context; with `started`, an expression
// true once the page's program has shown its form, also the time to that
// (noted by an observer that the browser puts into the page before its own
// scripts, in every load of that page alike).
async function firstPaint(path, ready, started) {
  const page = await browser.newPage();
  try {
    if (started) {
      await page.send('Page.addScriptToEvaluateOnNewDocument', {source: `
        new MutationObserver((changes, observer) => {
          if (!(${started})) return;
          window.programStarted = performance.now();
          observer.disconnect();
        }).observe(document, {subtree: true, childList: true, attributes: true});`});
    }
    await page.open(new URL(path, browser.url).href, ready, path);
    await page.waitFor(`performance.getEntriesByName('first-contentful-paint').length > 0`,
                       `the first contentful paint of ${path}`);
    const paint = await page.evaluate(
        `performance.getEntriesByName('first-contentful-paint')[0].startTime`);
    if (!started) return {paint};
    await page.waitFor(`window.programStarted !== undefined`, `the program of ${path} to start`);
    return {paint, started: await page.evaluate(`window.programStarted`)};
  } finally {
    await page.dispose();
  }
}

// Click-to-box for a distance of `length` digits, `clicks` times on one
// page: the distance is put into the box as a program would set it (as the
// desktop benchmark does with WM_SETTEXT), the button is clicked with the
// browser's own mouse, and the page notes the click's time stamp and the
// start of the first frame in which the box is open; the box is closed
// with Esc between clicks. In milliseconds.
async function clickToBox(page, length) {
  const times = [];
  await page.evaluate(`document.getElementById('TForm1-Edit1').value = '1'.repeat(${length})`);
  for (let i = 0; i < clicks; ++i) {
    // The promise is kept in the page, not awaited here (evaluate awaits what
    // its expression gives): the click has yet to come.
    await page.evaluate(`window.clickToBox = new Promise((done) => {
      let clicked = 0;
      document.getElementById('TForm1-Button1').addEventListener(
          'click', (event) => { clicked = event.timeStamp; }, {capture: true, once: true});
      new MutationObserver((changes, observer) => {
        if (!document.querySelector('dialog[open]')) return;
        observer.disconnect();
        requestAnimationFrame((frame) => done(frame - clicked));
      }).observe(document.body, {subtree: true, childList: true, attributes: true});
    }), true`);
    await page.click('#TForm1-Button1');
    times.push(await page.evaluate('window.clickToBox'));
    await page.press('Escape');
    await page.waitFor(`document.querySelector('dialog') === null`, 'the box to close');
  }
  return times;
}

const shown = `document.getElementById('TForm1') !== null &&
    !document.getElementById('TForm1').classList.contains('forms-hidden')`;
const program = ['page/', shown, shown];
const bare = ['bare.html', `document.readyState === 'complete'`];
const loads = [['program', program], ['bare', bare]];
if (baseline) loads.push(['baseline', ['baseline/', shown, shown]]);
const times = {program: [], bare: [], started: [], baseline: [], baselineStarted: []};
const ratios = [];
const baselineRatios = [];
const boxes = new Map();
try {
  for (const [, target] of loads) await firstPaint(...target);  // warms the server and the browser
  for (let i = 0; i < pairs; ++i) {
    // Each load first, second (and third) in turn.
    const order = loads.map((_, k) => loads[(k + (baseline ? i : i % 2 ? 1 : 0)) % loads.length]);
    const round = {};
    for (const [name, target] of order) round[name] = await firstPaint(...target);
    times.program.push(round.program.paint);
    times.bare.push(round.bare.paint);
    times.started.push(round.program.started);
    ratios.push(round.program.paint / round.bare.paint);
    if (baseline) {
      times.baseline.push(round.baseline.paint);
      times.baselineStarted.push(round.baseline.started);
      baselineRatios.push(round.baseline.paint / round.bare.paint);
    }
  }
  const page = await browser.newPage();
  try {
    await page.open(new URL(program[0], browser.url).href, program[1], 'the program\'s page');
    for (const length of [1000, 10000, 32767]) boxes.set(length, await clickToBox(page, length));
  } finally {
    await page.dispose();
  }
} finally {
  await browser.close();
  rmSync(served, {recursive: true, force: true});
}

const ms = (value) => value.toFixed(1);
const spread = (values) => quartiles(values).map((r) => r.toFixed(2)).join(', ');
// The step in which the browser gives paint times (they are frame times,
// coarser than the clock): the smallest difference between two of them.
const paints = [...new Set([...times.program, ...times.bare, ...times.baseline])].sort((a, b) => a - b);
const step = Math.min(...paints.slice(1).map((value, i) => value - paints[i]));
console.log(`first contentful paint, ${pairs} ${baseline ? 'rounds' : 'pairs'} in ${
  baseline ? 'rotating' : 'alternating'} order (fresh context each; times in steps of ${
  Number.isFinite(step) ? ms(step) : '?'} ms):`);
console.log(`  program page  median ${ms(median(times.program))} ms`);
console.log(`  bare label    median ${ms(median(times.bare))} ms`);
console.log(`  ratio within pairs: min, quartile, median, quartile, max = ${spread(ratios)}`);
// What the first paint may show before the program runs (the page's first
// view of the window), the time until the program's own form is there.
console.log(`  the program's form shown, median ${ms(median(times.started))} ms (same loads)`);
if (baseline) {
  console.log(`  baseline page median ${ms(median(times.baseline))} ms (${baseline})`);
  console.log(`  baseline ratio: min, quartile, median, quartile, max = ${spread(baselineRatios)}`);
  console.log(`  the baseline's form shown, median ${ms(median(times.baselineStarted))} ms (same rounds)`);
}

console.log(`click-to-box, ${clicks} clicks per length (ms: median, fastest, slowest):`);
for (const [length, values] of boxes) {
  console.log(`  ${String(length).padStart(6)} digits  ${ms(median(values))}  ${
    ms(Math.min(...values))}  ${ms(Math.max(...values))}`);
}

// Every file of the page (what the first visit and its service worker load).
const files = [];
const walk = (at) => {
  for (const name of readdirSync(at)) {
    const path = join(at, name);
    if (statSync(path).isDirectory()) walk(path); else files.push(path);
  }
};
walk(folder);
let raw = 0;
let compressed = 0;
console.log('what the page loads (bytes, as is and gzip -9):');
for (const path of files.sort()) {
  const bytes = readFileSync(path);
  const packed = gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  compressed += packed;
  console.log(`  ${relative(folder, path).padEnd(38)} ${String(bytes.length).padStart(8)} ${
    String(packed).padStart(8)}`);
}
console.log(`  ${'all'.padEnd(38)} ${String(raw).padStart(8)} ${String(compressed).padStart(8)}`);
