// A page served from the loopback and opened in Debian's Chromium, headless,
// driven through the DevTools protocol over a pipe: input that the browser
// itself sends (trusted, as a user's keys and clicks are), and what the page
// shows read back from it. No package beyond Node.js and Chromium.
//
// Every wait has a time limit and says what it waited for when it runs
// out; close() ends the browser and the server, whatever happened.

import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const kCallSeconds = 20;

// Resolves what `promise` gives, or fails after `seconds` naming `what`.
export function within(seconds, what, promise) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`gave up after ${seconds} s waiting for ${what}`)),
                       seconds * 1000);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

// Starts tests/web/serve.py on `folder`; resolves {process, url}.
async function serve(python, server, folder) {
  const process = spawn(python, [server, folder, '0'],
                        {stdio: ['ignore', 'pipe', 'inherit'], detached: true});
  const url = await within(kCallSeconds, 'the web server to listen', new Promise((resolve, reject) => {
    let out = '';
    process.stdout.on('data', (chunk) => {
      out += chunk;
      const found = /serving (\S+)/.exec(out);
      if (found) resolve(found[1]);
    });
    process.on('exit', (code) => reject(new Error(`the web server ended with ${code}`)));
  }));
  return {process, url};
}

// Sends `signal` to the process group that `process` leads (spawned
// detached): the browser with every process it started.
function signalGroup(process, signal) {
  try {
    globalThis.process.kill(-process.pid, signal);
  } catch (error) {
    if (error.code !== 'ESRCH') throw error;  // the group has ended already
  }
}

// Ends `process` and its group (SIGTERM, then SIGKILL after 10 s, and
// SIGKILL to whatever of the group outlives it) and waits for its end.
async function end(process) {
  const ended = new Promise((resolve) => {
    if (process.exitCode !== null || process.signalCode !== null) return resolve();
    process.on('exit', resolve);
  });
  signalGroup(process, 'SIGTERM');
  try {
    await within(10, `process ${process.pid} to end`, ended);
  } catch {
    signalGroup(process, 'SIGKILL');
    await ended;
  }
  signalGroup(process, 'SIGKILL');
}

// A connection to the browser through --remote-debugging-pipe: JSON messages,
// each ended by a NUL, written to its fd 3 and read from its fd 4.
class Connection {
  constructor(process) {
    this.out = process.stdio[3];
    this.nextId = 1;
    this.calls = new Map();
    this.listeners = [];
    let buffer = '';
    process.stdio[4].on('data', (chunk) => {
      buffer += chunk.toString('utf8');
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        this.receive(message);
      }
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.calls.get(message.id);
      this.calls.delete(message.id);
      if (!call) return;
      if (message.error) {
        call.reject(new Error(`${call.method}: ${message.error.message}`));
      } else {
        call.resolve(message.result);
      }
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    const result = new Promise((resolve, reject) => this.calls.set(id, {resolve, reject, method}));
    this.out.write(JSON.stringify(message) + '\0');
    return within(kCallSeconds, `the browser's answer to ${method}`, result);
  }

  on(listener) { this.listeners.push(listener); }
}

// The browser the scripts here use (CHROMIUM, else Debian's), and the Python
// that runs the page's server (PYTHON, else python3).
export const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kPython = process.env.PYTHON || 'python3';
const kServer = join(dirname(fileURLToPath(import.meta.url)), 'serve.py');

// The browser, with a fresh profile, and the page's server
// (tests/web/serve.py) on the page's folder.
export class Browser {
  static async open({folder, chromium = kChromium, python = kPython, server = kServer}) {
    const browser = new Browser();
    browser.server = await serve(python, server, folder);
    browser.profile = mkdtempSync(join(tmpdir(), 'speed-web-'));
    browser.process = spawn(chromium, [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-extensions', '--mute-audio', '--remote-debugging-pipe',
      `--user-data-dir=${browser.profile}`, 'about:blank',
    ], {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true});
    // Should this script itself be ended (a test's time limit), the browser
    // and the server go with it.
    const orphans = () => {
      for (const child of [browser.process, browser.server.process]) signalGroup(child, 'SIGKILL');
    };
    globalThis.process.on('exit', orphans);
    for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) {
      globalThis.process.on(signal, () => globalThis.process.exit(1));
    }
    browser.log = '';
    browser.process.stderr.on('data', (chunk) => { browser.log += chunk; });
    browser.connection = new Connection(browser.process);
    browser.version = await browser.connection.send('Browser.getVersion');
    return browser;
  }

  get url() { return this.server.url; }

  // A new tab in a browser context of its own (no storage shared with
  // another), attached; resolves its Page.
  async newPage() {
    const {browserContextId} = await this.connection.send('Target.createBrowserContext');
    const {targetId} = await this.connection.send(
        'Target.createTarget', {url: 'about:blank', browserContextId});
    const {sessionId} = await this.connection.send(
        'Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, sessionId, browserContextId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    return page;
  }

  // Ends the page's server, as a network that goes away: the browser has
  // only what it kept.
  async stopServer() {
    if (this.server) await end(this.server.process);
  }

  async close() {
    for (const process of [this.process, this.server && this.server.process]) {
      if (process) await end(process);
    }
    if (this.profile) {
      rmSync(this.profile, {recursive: true, force: true, maxRetries: 5, retryDelay: 200});
    }
  }
}

// The keys the tests press, as a keyboard gives them.
const kKeys = {
  Tab: {key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9},
  Enter: {key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r'},
  NumpadEnter: {key: 'Enter', code: 'NumpadEnter', windowsVirtualKeyCode: 13, text: '\r',
                location: 3},
  Space: {key: ' ', code: 'Space', windowsVirtualKeyCode: 32, text: ' '},
  Escape: {key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27},
  ArrowLeft: {key: 'ArrowLeft', code: 'ArrowLeft', windowsVirtualKeyCode: 37},
  ArrowUp: {key: 'ArrowUp', code: 'ArrowUp', windowsVirtualKeyCode: 38},
  ArrowRight: {key: 'ArrowRight', code: 'ArrowRight', windowsVirtualKeyCode: 39},
  ArrowDown: {key: 'ArrowDown', code: 'ArrowDown', windowsVirtualKeyCode: 40},
  'Ctrl+A': {key: 'a', code: 'KeyA', windowsVirtualKeyCode: 65, modifiers: 2,
             commands: ['selectAll']},
  'Ctrl+V': {key: 'v', code: 'KeyV', windowsVirtualKeyCode: 86, modifiers: 2,
             commands: ['paste']},
};

export class Page {
  constructor(browser, sessionId, browserContextId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.browserContextId = browserContextId;
    this.events = [];
    browser.connection.on((message) => {
      if (message.sessionId === sessionId) this.events.push(message);
    });
  }

  // The languages the page's browser says its user reads first (the
  // Accept-Language header and navigator.languages), as a browser's
  // settings give them.
  async setLanguage(acceptLanguage) {
    await this.send('Emulation.setUserAgentOverride',
                    {userAgent: this.browser.version.userAgent, acceptLanguage});
  }


  send(method, params = {}) {
    return this.browser.connection.send(method, params, this.sessionId);
  }

  // Closes the tab with its browser context and all it kept.
  dispose() {
    return this.browser.connection.send('Target.disposeBrowserContext',
                                        {browserContextId: this.browserContextId});
  }

  // The value of `expression` in the page (awaited when it is a promise).
  async evaluate(expression) {
    const {result, exceptionDetails} = await this.send(
        'Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (exceptionDetails) {
      throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    }
    return result.value;
  }

  // Waits until `expression` is true in the page.
  async waitFor(expression, what, seconds = 20) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      if (await this.evaluate(expression)) return;
      if (Date.now() > deadline) throw new Error(`gave up after ${seconds} s waiting for ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  async open(url, ready, what) {
    this.events = [];
    await this.send('Page.navigate', {url});
    await this.waitFor(ready, what);
  }

  // Presses and releases `name` (kKeys), with Shift when `shift`, and lets the
  // page handle it.
  async press(name, shift = false) {
    const key = kKeys[name];
    if (!key) throw new Error(`no key ${name}`);
    const modifiers = (key.modifiers ?? 0) | (shift ? 8 : 0);
    const down = {...key, modifiers, type: key.text ? 'keyDown' : 'rawKeyDown'};
    if (shift && key.text === undefined) delete down.text;
    await this.send('Input.dispatchKeyEvent', down);
    const up = {...key, modifiers, type: 'keyUp'};
    delete up.text;
    delete up.commands;
    await this.send('Input.dispatchKeyEvent', up);
    await this.settle();
  }

  // Types `text` into the focused control, as an input method commits it.
  async type(text) {
    await this.send('Input.insertText', {text});
    await this.settle();
  }

  // Clicks the middle of the element `selector` with the left button.
  async click(selector) {
    const box = await this.evaluate(
        `(() => { const r = document.querySelector(${JSON.stringify(selector)})` +
        `.getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()`);
    const mouse = {x: box.x, y: box.y, button: 'left', clickCount: 1};
    await this.send('Input.dispatchMouseEvent', {...mouse, type: 'mouseMoved', button: 'none'});
    await this.send('Input.dispatchMouseEvent', {...mouse, type: 'mousePressed'});
    await this.send('Input.dispatchMouseEvent', {...mouse, type: 'mouseReleased'});
    await this.settle();
  }

  // A phone's screen of `width` x `height` CSS pixels (device pixel ratio
  // `ratio`), held upright or turned as its sizes say, with a touch screen
  // for its only pointer, as Chromium's device emulation gives it; or, with
  // no screen, the desktop window back. Counts from the next load.
  async emulatePhone(screen) {
    if (!screen) {
      await this.send('Emulation.clearDeviceMetricsOverride');
      await this.send('Emulation.setTouchEmulationEnabled', {enabled: false});
      return;
    }
    const {width, height, ratio} = screen;
    await this.send('Emulation.setDeviceMetricsOverride', {
      width, height, deviceScaleFactor: ratio, mobile: true,
      screenOrientation: width > height ? {type: 'landscapePrimary', angle: 90}
                                        : {type: 'portraitPrimary', angle: 0},
    });
    await this.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  }

  // The user's colour scheme ('light' or 'dark') and forced colours
  // ('active' or 'none'), as the system's settings give them to the browser.
  async emulateColors(scheme, forced = 'none') {
    await this.send('Emulation.setEmulatedMedia', {features: [
      {name: 'prefers-color-scheme', value: scheme}, {name: 'forced-colors', value: forced},
    ]});
  }

  // Taps the touch screen once at (x, y), in CSS pixels of the window, as
  // a finger does: the browser makes of it the pointer, touch, mouse and
  // click events a tap gives.
  async tapAt(x, y) {
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await this.settle();
  }

  // Taps the element `selector` where it is drawn: in its middle, or
  // `inset` CSS pixels of the screen in from its left edge (from its right
  // edge when negative), at half its height.
  async tap(selector, inset = null) {
    const box = await this.evaluate(
        `(() => { const r = document.querySelector(${JSON.stringify(selector)})` +
        `.getBoundingClientRect(); return {left: r.left, right: r.right, y: r.y + r.height / 2}; })()`);
    const x = inset === null ? (box.left + box.right) / 2
                             : inset >= 0 ? box.left + inset : box.right + inset;
    await this.tapAt(x, box.y);
  }

  // Puts `text` on the clipboard, through the page with the permission the
  // browser grants it, and pastes it with Ctrl+V.
  async paste(text) {
    await this.evaluate(`navigator.clipboard.writeText(${JSON.stringify(text)})`);
    await this.press('Ctrl+V');
  }

  // Lets everything the last input queued run: two animation frames. A
  // page whose `frames` is false skips the wait, where what is read next
  // needs no rendering (the browser answers an input once the page has
  // handled it).
  async settle() {
    if (this.frames === false) return;
    await this.evaluate(
        'new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))');
  }
}
