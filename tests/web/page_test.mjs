// The program's page as a user meets it in a real browser: what the window
// shows and where, the keyboard and the focus, the default button, pasting,
// the error box, the decimal symbol of the browser's language, closing, and
// what a screen reader is told; on a phone's touch screen, upright and
// turned, with taps; in the user's light or dark scheme and in forced
// colours. The behaviours of the window's suite for the desktop ports
// (mainwindow/mainwindow_test.cc), checked with the browser's own input
// (trusted keys, clicks, taps and pasting), tables of cases with the window
// reloaded as the program opens it before each.
//
//   node page_test.mjs PAGE_FOLDER   (CHROMIUM, PYTHON: the programs to use)
//
// Exits 0 when every case holds, 1 naming each that does not, 77 (skipped)
// without Chromium.

import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';

import {Browser, kChromium, within} from './browser.mjs';

const kReady = 'Программа готова к расчёту';
const kStartingReport = 'Дистанция: 100 м\nВремя: 12 мин 70 сек \nСкорость: 0,46 км/час';
const kCaption = 'Первая программа ЖРН';
const kTitle = 'speed';  // the program's name: its script's, speed.js

// The designed places of the controls, in the form's client area.
const kDesigned = {
  Label1: [16, 40], Label2: [24, 112], Label3: [24, 8], Label4: [48, 152, 217, 97],
  Edit1: [144, 40, 145, 25], Edit2: [144, 104, 145, 25],
  Button1: [328, 176, 121, 25], Button2: [328, 224, 121, 25],
};

const id = (name) => `#TForm1-${name}`;

// What the page shows now: the texts, the focus, the selection, an error box.
const kState = `(() => {
  const $ = (name) => document.getElementById('TForm1-' + name);
  const focused = document.activeElement;
  // A box on its way out is out of sight at once, and leaves the page a
  // moment later (forms.js): it is not shown.
  const box = document.querySelector('dialog[open]:not(.forms-error-closing)');
  const input = focused && focused.tagName === 'INPUT' ? focused : null;
  return {
    title: document.title,
    formShown: !document.getElementById('TForm1').classList.contains('forms-hidden'),
    edit1: $('Edit1').value,
    edit2: $('Edit2').value,
    label4: $('Label4').textContent,
    focused: focused && focused.id ? focused.id.replace('TForm1-', '') : null,
    selected: input ? input.value.slice(input.selectionStart, input.selectionEnd) : '',
    defaults: ['Button1', 'Button2'].filter(
        (name) => getComputedStyle($(name)).boxShadow !== 'none'),
    boxes: document.querySelectorAll('dialog:not(.forms-error-closing)').length,
    box: box && {
      role: box.getAttribute('role'),
      modal: box.matches(':modal'),
      title: box.querySelector('.forms-error-title').textContent,
      text: box.querySelector('.forms-error-text').textContent,
      stopIcon: box.querySelector('svg.forms-error-icon circle') !== null,
      buttons: Array.from(box.querySelectorAll('button'), (b) => b.textContent),
      okFocused: focused === box.querySelector('button'),
      inside: (() => { const r = box.getBoundingClientRect();
        return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight; })(),
    },
    images: document.images.length,
    ended: document.querySelector('.forms-ended')?.textContent ?? null,
  };
})()`;

const digits = (count) => '7'.repeat(count);

// Replaces the text of an edit box as a user does: clicks into it, selects
// all and types.
async function enter(page, name, text) {
  await page.click(id(name));
  await page.press('Ctrl+A');
  if (text === '') {
    await page.press('Ctrl+A');
    await page.send('Input.dispatchKeyEvent',
                    {type: 'rawKeyDown', key: 'Delete', code: 'Delete', windowsVirtualKeyCode: 46});
    await page.send('Input.dispatchKeyEvent',
                    {type: 'keyUp', key: 'Delete', code: 'Delete', windowsVirtualKeyCode: 46});
  } else {
    await page.type(text);
  }
}

async function calculate(page, distance, time) {
  await enter(page, 'Edit1', distance);
  await enter(page, 'Edit2', time);
  await page.click(id('Button1'));
}

// Waits for an error box to be open with the focus on its OK, as a user
// sees it: the box takes the focus first, and gives it to OK a moment later
// (forms.js).
async function boxOpened(page) {
  await page.waitFor(`document.querySelector('dialog[open] button') === document.activeElement`,
                     'the error box to open with the focus on OK', 5);
}

// Closes an open error box with OK, as the user does, and says what it was;
// the box goes from sight at once, and from the page soon after.
async function closeBox(page) {
  const {box} = await page.evaluate(kState);
  assert.ok(box, 'an error box is open');
  await page.press('Enter');
  const after = await page.evaluate(kState);
  assert.equal(after.boxes, 0, 'OK closed the error box');
  await page.waitFor(`document.querySelector('dialog') === null`, 'the error box to leave the page', 5);
  return box;
}

// Each error: the box's parts, its modality, and the window as it was.
function failing(distance, time, message) {
  return async (page) => {
    await calculate(page, '100', '12,7');
    await enter(page, 'Edit1', distance);
    await enter(page, 'Edit2', time);
    await page.click(id('Button1'));
    await boxOpened(page);
    const open = await page.evaluate(kState);
    assert.ok(open.box, 'an error box opened');
    assert.deepEqual(
        {...open.box, text: open.box.text === message ? 'as expected' : open.box.text.slice(0, 80)},
        {role: 'dialog', modal: true, title: kTitle, text: 'as expected', stopIcon: true,
         buttons: ['OK'], okFocused: true, inside: true});
    // Modal: a click on the window's button reaches nothing.
    await page.click(id('Button1'));
    assert.equal((await page.evaluate(kState)).boxes, 1, 'the window took a click under the box');
    await closeBox(page);
    const after = await page.evaluate(kState);
    assert.equal(after.label4, kStartingReport);
    assert.equal(after.edit1, distance);
    assert.equal(after.edit2, time);
    assert.equal(after.images, 0, 'nothing typed became markup');
    await calculate(page, '100', '1');
    assert.equal((await page.evaluate(kState)).label4,
                 'Дистанция: 100 м\nВремя: 1 мин 0 сек \nСкорость: 6,00 км/час');
  };
}

// The focus after each press of `key` (with Shift when `shift`), from Edit1.
function focusCycle(key, shift, expected) {
  return async (page) => {
    const seen = [];
    for (let i = 0; i < expected.length; ++i) {
      await page.press(key, shift);
      seen.push((await page.evaluate(kState)).focused);
    }
    assert.deepEqual(seen, expected);
    const state = await page.evaluate(kState);
    assert.equal(state.edit1, '100', 'the key typed nothing');
    assert.equal(state.edit2, '12,7', 'the key typed nothing');
  };
}

async function focusByTab(page, name) {
  for (let i = 0; i < 4 && (await page.evaluate(kState)).focused !== name; ++i) {
    await page.press('Tab');
  }
  assert.equal((await page.evaluate(kState)).focused, name);
}

const cases = [
  ['opens with its caption as the title, its texts, the focus in the distance with its text selected',
    async (page) => {
      const state = await page.evaluate(kState);
      assert.deepEqual(
          [state.title, state.edit1, state.edit2, state.label4, state.focused, state.selected],
          [kCaption, '100', '12,7', kReady, 'Edit1', '100']);
    }],
  ['every control at its designed place, edit boxes the text height plus 8 high',
    async (page) => {
      const places = await page.evaluate(`(() => {
        const form = document.getElementById('TForm1').getBoundingClientRect();
        const out = {};
        for (const name of ${JSON.stringify(Object.keys(kDesigned))}) {
          const r = document.getElementById('TForm1-' + name).getBoundingClientRect();
          out[name] = [r.left - form.left, r.top - form.top, r.width, r.height];
        }
        return out;
      })()`);
      for (const [name, designed] of Object.entries(kDesigned)) {
        assert.deepEqual(places[name].slice(0, designed.length), designed, name);
      }
      const fonts = await page.evaluate(
          `Array.from(document.querySelectorAll('#TForm1 > *'), (e) => getComputedStyle(e).font)`);
      for (const font of fonts) assert.match(font, /^15px (\/ \d+px )?"Times New Roman", "Liberation Serif"$/);
    }],
  ['the first view shows each control where the program puts it, inert, until the program replaces it',
    async (page) => {
      // Each control of a form, in the form's order: its place in the form's
      // client area, and its text with the place of the text itself (the
      // program sizes a label to its text rounded up to the pixel).
      const controls = (form) => `(() => {
        const form = ${form};
        const box = form.getBoundingClientRect();
        const place = (r) => [r.left - box.left, r.top - box.top, r.width, r.height];
        return Array.from(form.children, (e) => {
          const text = document.createRange();
          text.selectNodeContents(e);
          return [e.tagName, ...place(e.getBoundingClientRect()).slice(0, e.tagName === 'SPAN' ? 2 : 4),
                  e.tagName === 'INPUT' ? e.value : e.textContent,
                  ...(e.tagName === 'INPUT' ? [] : place(text.getBoundingClientRect()))];
        });
      })()`;
      const program = await page.evaluate(controls(`document.getElementById('TForm1')`));
      assert.equal(await page.evaluate(`document.querySelectorAll('.forms-first-view').length`), 0,
                   'the first view is gone once the program shows its form');
      // The first view alone: a page whose program cannot load.
      const still = await page.browser.newPage();
      try {
        await still.send('Network.enable');
        await still.send('Network.setBlockedURLs', {urls: ['*/speed.wasm']});
        await still.open(page.browser.url, `document.readyState === 'complete' &&
            document.fonts.status === 'loaded'`, 'the page without its program');
        const view = `document.querySelector('.forms-first-view')`;
        assert.deepEqual(await still.evaluate(controls(view)), program);
        assert.deepEqual(await still.evaluate(`[${view}.inert, document.activeElement === document.body,
                                                document.title]`), [true, true, kCaption]);
        const nodes = (await still.send('Accessibility.getFullAXTree')).nodes;
        const controlsHeard = nodes.filter(
            (n) => ['textbox', 'button', 'StaticText'].includes(n.role?.value) && !n.ignored);
        assert.deepEqual(controlsHeard.map((n) => n.name?.value), []);
      } finally {
        await still.dispose();
      }
    }],
  ['the form keeps its designed size, and scrolls where the window is smaller',
    async (page) => {
      const size = `(() => { const f = document.getElementById('TForm1');
        return [f.clientWidth, f.clientHeight, f.scrollWidth > f.clientWidth,
                f.scrollHeight > f.clientHeight]; })()`;
      assert.deepEqual(await page.evaluate(size), [473, 265, false, false]);
      await page.send('Emulation.setDeviceMetricsOverride',
                      {width: 300, height: 200, deviceScaleFactor: 1, mobile: false});
      const small = await page.evaluate(size);
      await page.send('Emulation.clearDeviceMetricsOverride');
      assert.deepEqual(small.slice(2), [true, true]);
    }],
  ['typing replaces the selected distance', async (page) => {
    await page.type('250');
    assert.equal((await page.evaluate(kState)).edit1, '250');
  }],
  ['typed text goes in unfiltered', async (page) => {
    await page.press('Tab');
    await page.type('4,3 мин; ½ & €');
    assert.equal((await page.evaluate(kState)).edit2, '4,3 мин; ½ & €');
  }],
  ['Tab follows the tab order and wraps',
    focusCycle('Tab', false, ['Edit2', 'Button1', 'Button2', 'Edit1'])],
  ['Shift+Tab follows it back and wraps',
    focusCycle('Tab', true, ['Button2', 'Button1', 'Edit2', 'Edit1'])],
  ['an edit box reached by the keyboard selects its whole text', async (page) => {
    await page.press('Tab');
    assert.equal((await page.evaluate(kState)).selected, '12,7');
    await page.press('Tab', true);
    assert.equal((await page.evaluate(kState)).selected, '100');
  }],
  ['the focused button shows as the default, and only it', async (page) => {
    const seen = [(await page.evaluate(kState)).defaults];
    for (let i = 0; i < 4; ++i) {
      await page.press('Tab');
      seen.push((await page.evaluate(kState)).defaults);
    }
    assert.deepEqual(seen, [[], [], ['Button1'], ['Button2'], []]);
  }],
  ...['Enter', 'NumpadEnter', 'Space'].map((key) => [
    `${key} presses the focused button`, async (page) => {
      await focusByTab(page, 'Button1');
      await page.press(key);
      assert.equal((await page.evaluate(kState)).label4, kStartingReport);
    }]),
  ...[
    ['Button1', 'ArrowRight', 'Button2'], ['Button1', 'ArrowDown', 'Button2'],
    ['Button1', 'ArrowLeft', 'Edit2'], ['Button1', 'ArrowUp', 'Edit2'],
    ['Button2', 'ArrowRight', 'Edit1'], ['Button2', 'ArrowDown', 'Edit1'],
    ['Button2', 'ArrowLeft', 'Button1'],
  ].map(([from, key, to]) => [
    `${key} on ${from} moves the focus to ${to}`, async (page) => {
      await focusByTab(page, from);
      await page.press(key);
      const state = await page.evaluate(kState);
      assert.equal(state.focused, to);
      assert.equal(state.label4, kReady, 'no button was pressed');
    }]),
  ...['Edit1', 'Edit2'].flatMap((name) => ['Enter', 'NumpadEnter', 'Escape'].map((key) => [
    `${key} in ${name} does nothing`, async (page) => {
      await enter(page, 'Edit2', '0');  // a calculation would fail
      await focusByTab(page, name);
      const before = await page.evaluate(kState);
      await page.press(key);
      const after = await page.evaluate(kState);
      assert.deepEqual([after.boxes, after.focused, after.edit1, after.edit2, after.label4],
                       [0, name, before.edit1, before.edit2, kReady]);
    }])),
  ...[
    ['4,30\r\n', '4,30'], ['4,30\n5', '4,30'], ['4,30\r5', '4,30'],
    ['\r\n4,30', ''], ['4,30', '4,30'], ['4\t30', '4\t30'],
  ].map(([clipboard, result]) => [
    `pasting ${JSON.stringify(clipboard)} keeps ${JSON.stringify(result)}`, async (page) => {
      await page.press('Tab');  // Edit2, its whole text selected
      await page.paste(clipboard);
      assert.equal((await page.evaluate(kState)).edit2, result);
    }]),
  ['the starting texts give the starting report, every time', async (page) => {
    await page.click(id('Button1'));
    assert.equal((await page.evaluate(kState)).label4, kStartingReport);
    await page.click(id('Button1'));
    assert.equal((await page.evaluate(kState)).label4, kStartingReport);
    const place = await page.evaluate(`(() => { const e = document.getElementById('TForm1-Label4');
      return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]; })()`);
    assert.deepEqual(place, kDesigned.Label4);
  }],
  ['a new time replaces the whole report', async (page) => {
    await page.click(id('Button1'));
    await calculate(page, '100', '0,5');
    assert.equal((await page.evaluate(kState)).label4,
                 'Дистанция: 100 м\nВремя: 0 мин 50 сек \nСкорость: 7,20 км/час');
  }],
  ['an unreadable distance', failing('abc', '12,7', "'abc' is not a valid integer value.")],
  ['markup stays text', failing('<b>1</b>', '1', "'<b>1</b>' is not a valid integer value.")],
  ['a script in markup is shown as typed and runs nothing',
    failing('<img src=x onerror=alert(1)>', '1',
            "'<img src=x onerror=alert(1)>' is not a valid integer value.")],
  ['a full stop for a comma', failing('100', '12.7', "'12.7' is not a valid floating point value.")],
  ['a zero time', failing('100', '0', 'Floating point division by zero.')],
  ['32,767 digits, the whole message', failing(digits(32767), '12,7',
                                               `'${digits(32767)}' is not a valid integer value.`)],
  ['the starting caption stays after a failure', async (page) => {
    await enter(page, 'Edit2', '0');
    await page.click(id('Button1'));
    await closeBox(page);
    assert.equal((await page.evaluate(kState)).label4, kReady);
  }],
  ['the focus returns where it was after the error box', async (page) => {
    await enter(page, 'Edit1', 'abc');
    await focusByTab(page, 'Button1');
    await page.press('Enter');
    const box = await closeBox(page);
    assert.equal(box.text, "'abc' is not a valid integer value.");
    const state = await page.evaluate(kState);
    assert.deepEqual([state.focused, state.label4], ['Button1', kReady]);
  }],
  ['Esc closes the error box too', async (page) => {
    await enter(page, 'Edit2', '0');
    await page.click(id('Button1'));
    await boxOpened(page);
    await page.press('Escape');
    assert.equal((await page.evaluate(kState)).boxes, 0);
    await page.waitFor(`document.querySelector('dialog') === null`, 'the error box to leave the page', 5);
    assert.equal((await page.evaluate(kState)).focused, 'Button1');
  }],
  ["a change of the browser's language counts from the next calculation", async (page) => {
    const language = (acceptLanguage) => page.setLanguage(acceptLanguage);
    await page.click(id('Button1'));
    assert.equal((await page.evaluate(kState)).label4, kStartingReport);
    await language('en-GB');
    await page.click(id('Button1'));
    const box = await closeBox(page);
    assert.equal(box.text, "'12,7' is not a valid floating point value.");
    await calculate(page, '100', '12.7');
    assert.equal((await page.evaluate(kState)).label4,
                 'Дистанция: 100 м\nВремя: 12 мин 70 сек \nСкорость: 0.46 км/час');
    await language('ru-RU');
    await calculate(page, '100', '12,7');
    assert.equal((await page.evaluate(kState)).label4, kStartingReport);
  }],
  ['«Завершить» ends the program: the form goes, the page says so', async (page) => {
    await page.click(id('Button2'));
    const state = await page.evaluate(kState);
    assert.deepEqual([state.formShown, state.ended],
                     [false, 'Программа завершена. Вкладку можно закрыть.']);
  }],
  ['the program makes its form only once the first view is painted', async (page) => {
    // When the form comes into the page, noted from the load's start.
    const {identifier} = await page.send('Page.addScriptToEvaluateOnNewDocument', {source: `
      new MutationObserver((changes, observer) => {
        if (!document.getElementById('TForm1')) return;
        window.formMade = performance.now();
        observer.disconnect();
      }).observe(document, {subtree: true, childList: true});`});
    try {
      await page.open(page.browser.url, `window.formMade !== undefined`, 'the form to be made');
    } finally {
      await page.send('Page.removeScriptToEvaluateOnNewDocument', {identifier});
    }
    const [painted, made] = await page.evaluate(
        `[performance.getEntriesByName('first-contentful-paint')[0]?.startTime, window.formMade]`);
    assert.equal(typeof painted, 'number', 'the page painted');
    assert.ok(made > painted, `the form was made at ${made} ms, the first view painted at ${painted} ms`);
  }],
  ['ready for a home screen: a theme colour for each scheme, a description, a maskable icon, an iPhone\'s',
    async (page) => {
      const head = await page.evaluate(`({
        themes: Array.from(document.querySelectorAll('meta[name=theme-color]'), (m) => m.media),
        description: document.querySelector('meta[name=description]')?.content ?? '',
        apple: document.querySelector('link[rel=apple-touch-icon]')?.href ?? null,
      })`);
      assert.deepEqual(head.themes, ['(prefers-color-scheme: light)', '(prefers-color-scheme: dark)']);
      assert.match(head.description, /дистанции/);
      const manifest = await page.evaluate(`fetch('speed.webmanifest').then((r) => r.json())`);
      const maskable = manifest.icons.find((icon) => icon.purpose === 'maskable');
      assert.ok(maskable, 'the manifest has a maskable icon');
      // Each icon: its size, whether its corners are opaque, and whether all
      // it draws on its background lies within the middle circle of 80 %
      // (what every home screen's crop keeps).
      const icon = (url) => page.evaluate(`new Promise((done, fail) => {
        const image = new Image();
        image.onerror = () => fail(new Error('no icon at ${url}'));
        image.onload = () => {
          const canvas = document.createElement('canvas');
          canvas.width = image.naturalWidth;
          canvas.height = image.naturalHeight;
          const context = canvas.getContext('2d');
          context.drawImage(image, 0, 0);
          const {data, width, height} = context.getImageData(0, 0, canvas.width, canvas.height);
          const at = (x, y) => data.slice(4 * (y * width + x), 4 * (y * width + x) + 4).join();
          const background = at(0, 0);
          let within = true;
          for (let y = 0; y < height; ++y) {
            for (let x = 0; x < width; ++x) {
              const r = Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2);
              if (at(x, y) !== background && r > 0.4 * width) within = false;
            }
          }
          done({size: [width, height], opaque: [at(0, 0), at(width - 1, height - 1)]
              .every((p) => p.endsWith(',255')), within});
        };
        image.src = ${JSON.stringify(url)};
      })`);
      assert.deepEqual(await icon(maskable.src), {size: [512, 512], opaque: true, within: true});
      // An iPhone only rounds its corners.
      const apple = await icon(head.apple);
      assert.deepEqual([apple.size, apple.opaque], [[180, 180], true]);
    }],
  ['the page runs no inline script, and no code made from strings', async (page) => {
    // An inline script, an inline handler, and a timer's string, each run by
    // the page itself (what DevTools evaluates directly is not held to the
    // page's policy, so the string goes through a timer).
    const result = await page.evaluate(`new Promise((done) => {
      window.ran = [];
      const script = document.createElement('script');
      script.textContent = 'window.ran.push("inline script")';
      document.head.appendChild(script);
      const handler = document.createElement('button');
      handler.setAttribute('onclick', 'window.ran.push("inline handler")');
      handler.click();
      setTimeout('window.ran.push("code from a string")', 0);
      setTimeout(() => done(window.ran), 100);
    })`);
    assert.deepEqual(result, []);
  }],
  ['a screen reader hears the boxes by their labels, the report once, the error box as a dialog',
    async (page) => {
      const tree = async () => (await page.send('Accessibility.getFullAXTree')).nodes;
      const named = (nodes, role) => nodes.filter((n) => n.role?.value === role && !n.ignored)
          .map((n) => n.name?.value);
      assert.deepEqual(named(await tree(), 'textbox'), ['Длина дистанции', 'Время:']);
      assert.deepEqual(named(await tree(), 'button'), ['Вычислить', 'Завершить']);
      await page.click(id('Button1'));
      const live = await page.evaluate(
          `document.querySelector('#TForm1-Label4 [aria-live]').getAttribute('aria-live')`);
      assert.equal(live, 'polite');
      await enter(page, 'Edit1', 'abc');
      await page.click(id('Button1'));
      await boxOpened(page);
      const nodes = await tree();
      const box = nodes.find((n) => n.role?.value === 'dialog' && !n.ignored);
      assert.ok(box, 'the error box is a dialog');
      assert.equal(box.name?.value, kTitle);
      // The message once: as the box's text, and not again as its
      // description (a screen reader would say it twice).
      const byId = new Map(nodes.map((n) => [n.nodeId, n]));
      const texts = [];
      const walk = (node) => {
        if (node.role?.value === 'StaticText' && !node.ignored) texts.push(node.name?.value);
        for (const child of node.childIds ?? []) walk(byId.get(child));
      };
      walk(box);
      const message = "'abc' is not a valid integer value.";
      assert.deepEqual(texts, [kTitle, message, 'OK']);
      assert.equal(box.description?.value ?? '', '', 'the message is said as the description too');
      await closeBox(page);
    }],
  ['a screen reader hears the error box whole as it opens, then its OK', async (page) => {
    // Where the focus goes as the box opens: the box itself first, for a
    // moment of its own, which a screen reader reads whole (the focus comes
    // from the window's button, gone from what screen readers see behind a
    // modal box), then OK.
    await page.evaluate(`window.focusedInBox = [];
      document.addEventListener('focusin', (event) => {
        if (event.target.closest('dialog')) {
          window.focusedInBox.push([event.target.tagName, performance.now()]);
        }
      })`);
    await enter(page, 'Edit1', 'abc');
    await page.click(id('Button1'));
    await boxOpened(page);
    const focused = await page.evaluate('window.focusedInBox');
    assert.deepEqual(focused.slice(-2).map(([tag]) => tag), ['DIALOG', 'BUTTON']);
    const [[, box], [, ok]] = focused.slice(-2);
    assert.ok(ok - box >= 100, `the box had the focus for ${ok - box} ms only`);
    await closeBox(page);
  }],
  ['after the error box the focus is heard back on the button, and the report is no news',
    async (page) => {
      const label4 = `document.getElementById('TForm1-Label4')`;
      // The live region of the report, if any: the label's own or one in it.
      const live = `(${label4}.closest('[aria-live]') ?? ${label4}.querySelector('[aria-live]'))`;
      await page.click(id('Button1'));
      assert.equal(await page.evaluate(`${live}?.getAttribute('aria-live')`), 'polite');
      await enter(page, 'Edit1', 'abc');
      await page.click(id('Button1'));
      await boxOpened(page);
      // The window behind a modal box leaves what screen readers see, and
      // comes back with the report when the box closes: the report is in no
      // live region then, or it would be news again. The focus goes back
      // while the box's OK is still there for screen readers (out of sight,
      // not yet out of the page): where the focus is when the page is done
      // with the key.
      await page.evaluate(`window.focusBack = [];
        document.addEventListener('focusin', (event) => {
          const ok = document.querySelector('dialog button');
          window.focusBack.push({
            to: event.target.id,
            okThere: ok !== null && ok.checkVisibility(),
            live: ${live}?.getAttribute('aria-live') ?? null,
          });
        })`);
      await closeBox(page);
      assert.deepEqual((await page.evaluate('window.focusBack')).at(-1),
                       {to: 'TForm1-Button1', okThere: true, live: null});
      // The next report is news again.
      await calculate(page, '100', '12,7');
      await page.waitFor(`${live}?.textContent === ${JSON.stringify(kStartingReport)}`,
                         'the next report in a live region', 5);
    }],
  ["each calculation's report is news, even the same report again", async (page) => {
    // What screen readers have of the report in its live region after each
    // change of the label: a text they already have there is no news, so
    // the report comes into the live region anew, empty first (the report
    // in sight all along, out of theirs) and then with the report.
    await page.evaluate(`window.heard = [];
      new MutationObserver(() => {
        const label = document.getElementById('TForm1-Label4');
        const live = label.closest('[aria-live]') ?? label.querySelector('[aria-live]');
        if (live) window.heard.push(live.textContent);
      }).observe(document.getElementById('TForm1'),
                 {subtree: true, childList: true, characterData: true, attributes: true})`);
    await page.click(id('Button1'));
    await page.waitFor(`window.heard.at(-1) === ${JSON.stringify(kStartingReport)}`,
                       'the report to reach screen readers', 5);
    await page.evaluate('window.heard = []');
    await page.click(id('Button1'));
    await page.waitFor(`window.heard.at(-1) === ${JSON.stringify(kStartingReport)}`,
                       'the same report to reach screen readers again', 5);
    assert.deepEqual(await page.evaluate('window.heard'), ['', kStartingReport]);
    assert.equal((await page.evaluate(kState)).label4, kStartingReport,
                 'a sighted user saw the report all along');
  }],
];

// The colour of each text the page shows now against what is behind it,
// each as drawn (a 1 x 1 canvas reads any CSS colour), the backgrounds
// composited up the element's ancestors to the first opaque one: [what,
// contrast ratio] (WCAG 2's relative luminance).
const kContrasts = `(() => {
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = 1;
  const context = canvas.getContext('2d', {willReadFrequently: true});
  const rgba = (color) => {
    context.clearRect(0, 0, 1, 1);
    context.fillStyle = color;
    context.fillRect(0, 0, 1, 1);
    const [r, g, b, a] = context.getImageData(0, 0, 1, 1).data;
    return [r, g, b, a / 255];
  };
  const over = (top, below) => top.slice(0, 3).map((c, i) => c * top[3] + below[i] * (1 - top[3]));
  const behind = (element) => {
    const layers = [];
    for (let e = element; e; e = e.parentElement) {
      const color = rgba(getComputedStyle(e).backgroundColor);
      layers.push(color);
      if (color[3] === 1) break;
    }
    if (layers.at(-1)[3] !== 1) layers.push(rgba('Canvas'));
    return layers.reverse().reduce((below, top) => over(top, below));
  };
  const luminance = (rgb) => {
    const [r, g, b] = rgb.map((c) => { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const texts = [...document.querySelectorAll(
      '#TForm1 > :not([hidden]), dialog[open] .forms-error-title, dialog[open] .forms-error-text, ' +
      'dialog[open] button, .forms-ended')];
  return texts.map((e) => {
    const back = behind(e);
    const text = over(rgba(getComputedStyle(e).color), back);
    const [light, dark] = [luminance(text), luminance(back)].sort((a, b) => b - a);
    return [e.id || e.className, Math.round((light + 0.05) / (dark + 0.05) * 100) / 100];
  });
})()`;

// Reads the page's contrasts in each state a user meets: as it opens, with
// a button under the mouse, with the focus on a button, with the error box
// open, and ended.
async function everyContrast(page) {
  const seen = [];
  const note = async (state) => {
    for (const [what, ratio] of await page.evaluate(kContrasts)) seen.push([state, what, ratio]);
  };
  await note('open');
  const button = await page.evaluate(`(() => { const r = document.getElementById('TForm1-Button2')
      .getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()`);
  await page.send('Input.dispatchMouseEvent', {type: 'mouseMoved', ...button});
  await page.settle();
  await note('Button2 under the mouse');
  await focusByTab(page, 'Button1');
  await note('Button1 focused');
  await enter(page, 'Edit2', '0');
  await page.click(id('Button1'));
  await boxOpened(page);
  await note('error box');
  await closeBox(page);
  await page.click(id('Button2'));
  await note('ended');
  assert.ok(seen.some(([state]) => state === 'error box') && seen.some(([state]) => state === 'ended'));
  return seen;
}

// The page's colours, in each scheme: each part's colour as the system's
// colour of its role (the probe's, an element given that system colour in
// the page), for the light scheme as the page looked before it took the
// system's colours: Windows' own.
const kColors = `(() => {
  const probe = document.createElement('div');
  document.body.appendChild(probe);
  const system = (name) => { probe.style.color = name; return getComputedStyle(probe).color; };
  const style = (selector) => getComputedStyle(document.querySelector(selector));
  const roles = {
    page: [style('body').backgroundColor, system('Canvas')],
    text: [style('body').color, system('CanvasText')],
    window: [style('#TForm1').backgroundColor, system('ButtonFace')],
    label: [style('#TForm1-Label1').color, system('CanvasText')],
    box: [style('#TForm1-Edit2').backgroundColor, system('Field')],
    typed: [style('#TForm1-Edit2').color, system('FieldText')],
    caption: [style('#TForm1-Button1').color, system('ButtonText')],
  };
  probe.remove();
  return {scheme: getComputedStyle(document.documentElement).colorScheme, roles};
})()`;

// Where each control and the form are drawn on the screen, and what the
// screen shows: [left, top, right, bottom] in CSS pixels of the window.
const kDrawn = `(() => {
  const rect = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
  const form = document.getElementById('TForm1');
  return {
    screen: [visualViewport.width, visualViewport.height, visualViewport.scale],
    page: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
    form: rect(form),
    size: [form.offsetWidth, form.offsetHeight],
    controls: Object.fromEntries(Array.from(form.children, (e) => [e.id.replace('TForm1-', ''), rect(e)])),
    fonts: Array.from(form.children, (e) => getComputedStyle(e).fontSize),
    // Labels whose text overflows the size they took: measured as drawn,
    // scaled, rather than as laid out.
    clipped: Array.from(form.querySelectorAll(':scope > .forms-label, :scope > .forms-label-wrapping')).filter(
        (e) => e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight).map((e) => e.id),
  };
})()`;

// A phone's screens: a common Android one upright, a small one, and the
// first turned on its side.
const kPhones = [
  {name: '412 x 915', width: 412, height: 915, ratio: 2.625},
  {name: '360 x 640', width: 360, height: 640, ratio: 2},
  {name: '915 x 412', width: 915, height: 412, ratio: 2.625},
];

// Where the focused box's caret and selection are.
const kCaret = `(() => { const e = document.activeElement;
  return [e.id.replace('TForm1-', ''), e.selectionStart, e.selectionEnd]; })()`;

const phoneCases = (phone) => [
  ['the whole form in view, scaled down to fit and never above 1, at its own layout and fonts',
    async (page) => {
      const drawn = await page.evaluate(kDrawn);
      const [width, height, zoom] = drawn.screen;
      assert.deepEqual([width, height, zoom], [phone.width, phone.height, 1]);
      const scale = Math.min(1, phone.width / 473, phone.height / 265);
      const [left, top, right, bottom] = drawn.form;
      assert.ok(Math.abs((right - left) - 473 * scale) < 0.5 &&
                Math.abs((bottom - top) - 265 * scale) < 0.5,
                `the form is drawn ${right - left} x ${bottom - top}, not at ${scale} of 473 x 265`);
      assert.deepEqual(drawn.size, [473, 265], 'the form keeps its designed size');
      assert.ok(drawn.page[0] <= phone.width && drawn.page[1] <= phone.height,
                `the page scrolls: ${drawn.page} on ${phone.name}`);
      for (const [name, [l, t, r, b]] of Object.entries(drawn.controls)) {
        assert.ok(l >= 0 && t >= 0 && r <= phone.width && b <= phone.height,
                  `${name} is drawn at ${[l, t, r, b]}, off the ${phone.name} screen`);
        const designed = kDesigned[name];
        if (designed) {
          assert.ok(Math.abs(l - left - designed[0] * scale) < 0.5 &&
                    Math.abs(t - top - designed[1] * scale) < 0.5, `${name} is not at its place`);
        }
      }
      assert.deepEqual([...new Set(drawn.fonts)], ['15px']);
      assert.deepEqual(drawn.clipped, [], 'a label is cut');
    }],
  ...[
    ['Edit1', 'left', 3, 0], ['Edit1', 'right', -3, 3], ['Edit2', 'left', 3, 0], ['Edit2', 'right', -3, 4],
  ].map(([name, side, inset, caret]) => [
    `a tap ${side} in ${name}${name === 'Edit1' ? ', focused with its text selected,' : ''} puts the caret ${
      side === 'left' ? 'before' : 'after'} its text`, async (page) => {
      assert.deepEqual(await page.evaluate(kCaret), ['Edit1', 0, 3], 'the box opens with its text selected');
      await page.tap(id(name), inset);
      assert.deepEqual(await page.evaluate(kCaret), [name, caret, caret]);
    }]),
  ['a calculation by taps', async (page) => {
    await page.tap(id('Button1'));
    assert.equal((await page.evaluate(kState)).label4, kStartingReport);
    await page.tap(id('Edit2'));
    await page.press('Ctrl+A');
    await page.type('0,5');
    await page.tap(id('Button1'));
    assert.equal((await page.evaluate(kState)).label4,
                 'Дистанция: 100 м\nВремя: 0 мин 50 сек \nСкорость: 7,20 км/час');
  }],
  ['an error box by taps, within the screen and at its own size; OK by a tap gives the focus back',
    async (page) => {
      await page.tap(id('Edit2'));
      await page.press('Ctrl+A');
      await page.type('0');
      await page.tap(id('Button1'));
      await boxOpened(page);
      const {box} = await page.evaluate(kState);
      assert.deepEqual([box.text, box.inside], ['Floating point division by zero.', true]);
      assert.equal(await page.evaluate(
          `getComputedStyle(document.querySelector('dialog[open] .forms-error-text')).fontSize`), '15px');
      await page.tap('dialog[open] button');
      assert.equal((await page.evaluate(kState)).boxes, 0, 'a tap on OK closed the box');
      await page.waitFor(`document.querySelector('dialog') === null`, 'the error box to leave the page', 5);
      assert.equal((await page.evaluate(kState)).focused, 'Button1');
    }],
  ['two quick taps on a button are two presses, and zoom nothing', async (page) => {
    await page.evaluate(`window.presses = 0; document.getElementById('TForm1-Button1')
        .addEventListener('click', () => { window.presses += 1; })`);
    await page.tap(id('Button1'));
    await page.tap(id('Button1'));
    assert.deepEqual(await page.evaluate(`[window.presses, visualViewport.scale]`), [2, 1]);
    // Where a browser zooms on a double tap, the form asks it not to, for
    // everything in it (Chromium's emulated touch screen never does).
    assert.equal(await page.evaluate(`getComputedStyle(document.getElementById('TForm1')).touchAction`),
                 'manipulation');
  }],
];

const colorCases = [
  ['the light scheme keeps its look: the system colours, and Windows\' own shades', async (page) => {
    const {scheme, roles} = await page.evaluate(kColors);
    assert.equal(scheme, 'light dark');
    for (const [role, [drawn, system]] of Object.entries(roles)) assert.equal(drawn, system, role);
    // Today's look: white and black as before, and the shades of Windows'
    // own controls, #e1e1e1 and #adadad a button's, #e3e3e3 a box's edge,
    // #0078d7 the focus.
    const shades = await page.evaluate(`(() => {
      const canvas = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
      const hex = (color) => { canvas.clearRect(0, 0, 1, 1); canvas.fillStyle = color; canvas.fillRect(0, 0, 1, 1);
        return '#' + Array.from(canvas.getImageData(0, 0, 1, 1).data.slice(0, 3), (c) => c.toString(16).padStart(2, '0')).join(''); };
      const style = (id) => getComputedStyle(document.getElementById('TForm1-' + id));
      return [hex(style('Button2').backgroundColor), hex(style('Button2').borderTopColor),
              hex(style('Edit2').borderBottomColor), hex(style('Edit1').borderTopColor),
              hex(getComputedStyle(document.body).backgroundColor), hex(style('Label1').color)];
    })()`);
    assert.deepEqual(shades, ['#e1e1e1', '#adadad', '#e3e3e3', '#0078d7', '#ffffff', '#000000']);
  }],
  ...[['light', 'none'], ['dark', 'none'], ['light', 'active'], ['dark', 'active']].map(
      ([scheme, forced]) => [
        `every text at least 4.5:1 against its background, in the ${scheme} scheme${
          forced === 'active' ? ' with forced colours' : ''}`,
        async (page) => {
          const low = (await everyContrast(page)).filter(([, , ratio]) => !(ratio >= 4.5));
          assert.deepEqual(low, []);
        }, {scheme, forced}]),
  ['the dark scheme draws the window in the system\'s dark colours', async (page) => {
    const {scheme, roles} = await page.evaluate(kColors);
    assert.equal(scheme, 'light dark');
    for (const [role, [drawn, system]] of Object.entries(roles)) assert.equal(drawn, system, role);
    await page.emulateColors('light');
    const light = (await page.evaluate(kColors)).roles;
    for (const role of ['page', 'window', 'box', 'text']) {
      assert.notEqual(roles[role][0], light[role][0], `${role} is drawn alike in both schemes`);
    }
  }, {scheme: 'dark'}],
];

async function main() {
  const folder = process.argv[2];
  if (!folder) {
    console.error('usage: node page_test.mjs PAGE_FOLDER');
    return 2;
  }
  if (!existsSync(kChromium)) {
    console.log(`skipped: no Chromium at ${kChromium} (scripts/bootstrap web installs it)`);
    return 77;
  }
  const browser = await Browser.open({folder});
  const failures = [];
  // The cases at the desktop's size and in its light scheme, then those of
  // colours, then each phone's.
  const all = [...cases, ...colorCases, ...kPhones.flatMap((phone) => phoneCases(phone).map(
      ([name, run]) => [`${phone.name}: ${name}`, run, {phone}]))];
  try {
    const page = await browser.newPage();
    const origin = new URL(browser.url).origin;
    await browser.connection.send('Browser.grantPermissions', {
      origin, permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
    });
    // A page's own dialogs (alert) would be a script that ran: none may open.
    const scriptDialogs = () => page.events.filter(
        (e) => e.method === 'Page.javascriptDialogOpening').length;
    const ready = `document.getElementById('TForm1') !== null &&
        !document.getElementById('TForm1').classList.contains('forms-hidden')`;
    for (const [name, run, {phone = null, scheme = 'light', forced = 'none'} = {}] of all) {
      try {
        await page.setLanguage('ru-RU');
        await page.emulatePhone(phone);
        await page.emulateColors(scheme, forced);
        await page.open(browser.url, ready, 'the form on the page');
        await within(60, name, run(page));
        assert.equal(scriptDialogs(), 0, 'a script of the page opened a dialog');
        const errors = page.events.filter((e) => e.method === 'Runtime.exceptionThrown');
        assert.equal(errors.length, 0,
                     `the page threw: ${errors.map((e) => e.params.exceptionDetails.text)}`);
        console.log(`ok    ${name}`);
      } catch (error) {
        failures.push(name);
        console.log(`FAIL  ${name}\n      ${String(error.message).split('\n').join('\n      ')}`);
      }
    }
    // Last, as it ends the server: after one visit the page opens and
    // calculates with the network gone, from what its service worker kept.
    const offline = 'offline: the page opens and calculates from what it kept';
    try {
      await page.emulatePhone(null);
      await page.emulateColors('light');
      await page.open(browser.url, ready, 'the form on the page');
      await page.waitFor('navigator.serviceWorker.controller !== null',
                         'the service worker to keep the page');
      await browser.stopServer();
      await page.open(browser.url, ready, 'the form from the kept files');
      await calculate(page, '100', '0,5');
      assert.equal((await page.evaluate(kState)).label4,
                   'Дистанция: 100 м\nВремя: 0 мин 50 сек \nСкорость: 7,20 км/час');
      console.log(`ok    ${offline}`);
    } catch (error) {
      failures.push(offline);
      console.log(`FAIL  ${offline}\n      ${error.message}`);
    }
  } finally {
    await browser.close();
  }
  const total = all.length + 1;
  console.log(`${total - failures.length} of ${total} cases hold`);
  return failures.length ? 1 : 0;
}

process.exitCode = await main();
