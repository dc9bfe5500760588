// The page's benchmark in a headless Chromium (scripts/bench-web): the time
// to the first contentful paint of the program's page against a bare page
// with one label, both served the same way from the loopback, each load in
// a fresh browser context (nothing cached, no service worker yet), in pairs
// run in alternating order; and what the page loads, as it is and
// compressed (gzip -9).
//
//   node bench.mjs PAGE_FOLDER [PAIRS]     (default 15 pairs)

import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync}
  from 'node:fs';
import {tmpdir} from 'node:os';
import {join, relative} from 'node:path';
import {gzipSync} from 'node:zlib';

import {Browser} from './browser.mjs';

const [folder, pairsText] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node bench.mjs PAGE_FOLDER [PAIRS]');
  process.exit(2);
}
const pairs = Number(pairsText ?? 15);

// The program's page and, beside it, the bare page: one label in the same
// font, with the same style sheet.
const served = mkdtempSync(join(tmpdir(), 'speed-bench-'));
cpSync(folder, join(served, 'page'), {recursive: true});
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
// milliseconds, of `path` in a fresh context.
async function firstPaint(path, ready) {
  const page = await browser.newPage();
  try {
    await page.open(new URL(path, browser.url).href, ready, path);
    await page.waitFor(`performance.getEntriesByName('first-contentful-paint').length > 0`,
                       `the first contentful paint of ${path}`);
    return await page.evaluate(
        `performance.getEntriesByName('first-contentful-paint')[0].startTime`);
  } finally {
    await page.dispose();
  }
}

const program = ['page/', `document.getElementById('TForm1') !== null &&
    !document.getElementById('TForm1').classList.contains('forms-hidden')`];
const bare = ['bare.html', `document.readyState === 'complete'`];
const times = {program: [], bare: []};
const ratios = [];
try {
  await firstPaint(...program);  // warms the server and the browser, not measured
  for (let i = 0; i < pairs; ++i) {
    const order = i % 2 ? [['bare', bare], ['program', program]]
                        : [['program', program], ['bare', bare]];
    const pair = {};
    for (const [name, target] of order) pair[name] = await firstPaint(...target);
    times.program.push(pair.program);
    times.bare.push(pair.bare);
    ratios.push(pair.program / pair.bare);
  }
} finally {
  await browser.close();
  rmSync(served, {recursive: true, force: true});
}

const ms = (value) => value.toFixed(1);
console.log(`first contentful paint, ${pairs} pairs in alternating order (fresh context each):`);
console.log(`  program page  median ${ms(median(times.program))} ms`);
console.log(`  bare label    median ${ms(median(times.bare))} ms`);
console.log(`  ratio within pairs: min, quartile, median, quartile, max = ${
  quartiles(ratios).map((r) => r.toFixed(2)).join(', ')}`);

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
