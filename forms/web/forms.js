// The web port's own script, put ahead of the program's by Emscripten
// (--pre-js): what the port's C++ (forms/web/) asks of the page that needs a
// function of the page's own.

// Every event a control listens to goes to the program's one entry for
// events (dom.cc, Dispatch) with the listener's address, until `signal`
// (its AbortController's) aborts as the control goes.
Module['formsWebListen'] = function (element, type, listener, signal) {
  element.addEventListener(type, function (event) {
    Module['formsWebDispatch'](listener, event);
  }, {signal: signal});
};

// How long a change to the page waits before the next one that a screen
// reader must hear as news of its own: Chromium sends what changed for
// screen readers in batches, and two changes in one batch reach them as
// one (a text taken out and put back as it was, as none at all).
var formsAccessibilityBatch = 200;

// A label's text once its form is on the screen (label.cc): news for a
// screen reader, each time, even when it is the text the label showed
// before (a calculation that gives the same report again). The text shows
// at once, out of screen readers' sight; with it comes a new, empty live
// region, which a batch later takes the text in its place: screen readers
// hear the text come into it, and a live region made for the one text is
// one that no screen reader has taken for anything else before.
Module['formsWebShowLiveText'] = function (element, text) {
  var shown = document.createElement('span');
  shown.textContent = text;
  shown.setAttribute('aria-hidden', 'true');
  var news = document.createElement('span');
  news.setAttribute('aria-live', 'polite');
  element.replaceChildren(news, shown);
  setTimeout(function () {
    if (news.isConnected) {
      news.textContent = text;
      shown.remove();
    } else if (shown.isConnected) {
      shown.removeAttribute('aria-hidden');
    }
  }, formsAccessibilityBatch);
};

// The error box (error_box.cc) outlives the call that shows it: it closes
// itself, leaves the page and gives the focus back where it was, without
// the program.
Module['formsWebShowModal'] = function (dialog, ok) {
  var previous = document.activeElement;
  // The page behind a modal box leaves what screen readers see, and comes
  // back whole when the box closes: its live texts become plain text
  // meanwhile, or the report would be news again.
  Array.prototype.forEach.call(document.querySelectorAll('[aria-live]'), function (live) {
    var plain = document.createElement('span');
    plain.textContent = live.textContent;
    live.replaceWith(plain);
  });
  // A screen reader hears the focus move only from a control that is still
  // there: the focus goes back while the box, now gone from sight and no
  // longer modal, is still in the page, and the box leaves a batch later.
  var closing = false;
  function close() {
    if (closing) return;
    closing = true;
    dialog.close();
    dialog.show();
    dialog.classList.add('forms-error-closing');
    if (previous && previous.isConnected) previous.focus();
    setTimeout(function () { dialog.remove(); }, formsAccessibilityBatch);
  }
  ok.addEventListener('click', close);
  // As in a message box, the button keeps the focus when the user clicks
  // beside the box or on its frame, and Enter anywhere in it is OK; Esc
  // closes it as OK does.
  dialog.addEventListener('mousedown', function (event) {
    if (event.target === dialog) event.preventDefault();
  });
  dialog.addEventListener('keydown', function (event) {
    if (event.key === 'Enter' && event.target !== ok) {
      event.preventDefault();
      close();
    }
  });
  dialog.addEventListener('cancel', function (event) {
    event.preventDefault();
    close();
  });
  // Closed any other way (the browser's own), it goes all the same.
  dialog.addEventListener('close', close);
  // The box takes the focus itself first, for a batch of its own, and
  // then gives it to OK: a screen reader whose focus was on the window's
  // button (gone from its sight behind a modal box) reads the box whole as
  // it takes the focus, its title and its message, and then hears OK.
  dialog.tabIndex = -1;
  dialog.showModal();
  dialog.focus();
  setTimeout(function () {
    dialog.removeAttribute('tabindex');
    if (!closing) ok.focus();
  }, formsAccessibilityBatch);
};

if (typeof document == 'object') {
  // A tap on an edit box puts the caret where tapped, as a click does, also
  // in a box whose whole text is selected (the focused one at the start):
  // a touch screen's browser would keep a tapped selection, to offer its
  // menu.
  document.addEventListener('pointerdown', function (event) {
    var box = event.target;
    if (event.pointerType !== 'touch' || !(box instanceof HTMLInputElement) ||
        !box.classList.contains('forms-edit') || box.selectionStart === box.selectionEnd) {
      return;
    }
    box.setSelectionRange(box.selectionEnd, box.selectionEnd);
  }, true);
  // argv[0]: the path of the page's script, as an executable's own path is
  // elsewhere; the application's title comes from its file name.
  if (document.currentScript) {
    Module['thisProgram'] =
        decodeURIComponent(new URL(document.currentScript.src).pathname);
  }
  // A form measures its text when it is made: the page's web fonts are
  // loaded before the program starts. One that fails to load is left to the
  // browser's fallback.
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    addRunDependency('forms-fonts');
    var loads = [];
    document.fonts.forEach(function (face) {
      loads.push(face.load().catch(function () {}));
    });
    Promise.all(loads).then(function () { removeRunDependency('forms-fonts'); });
  });
  // Making the forms holds the page's thread for a while: a page that shows
  // a first view of its form (forms/tools/ui_to_first_view.py) has it
  // painted before the program starts, which then competes with nothing
  // of that first paint. Painted as the browser reports it (Paint Timing):
  // a frame before that may show no text yet, its font still loading. A
  // page out of sight paints nothing and waits for nothing, nor does one
  // without a first view; a browser that reports no paints waits a frame.
  Module['preRun'].push(function () {
    if (document.visibilityState !== 'visible' ||
        !document.querySelector('[data-forms-first-view]')) {
      return;
    }
    addRunDependency('forms-first-paint');
    var waiting = true;
    function start() {
      if (!waiting) return;
      waiting = false;
      removeRunDependency('forms-first-paint');
    }
    var kinds = typeof PerformanceObserver == 'function' && PerformanceObserver.supportedEntryTypes;
    if (kinds && kinds.indexOf('paint') >= 0) {
      new PerformanceObserver(function (list, observer) {
        if (list.getEntriesByName('first-contentful-paint').length === 0) return;
        observer.disconnect();
        start();
      }).observe({type: 'paint', buffered: true});
    } else {
      requestAnimationFrame(function () { setTimeout(start, 0); });
    }
    // Sent out of sight before its first paint, it starts at once.
    document.addEventListener('visibilitychange', start, {once: true});
  });
}
