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

// The error box (error_box.cc) outlives the call that shows it: it closes
// itself, leaves the page and gives the focus back where it was, without
// the program.
Module['formsWebShowModal'] = function (dialog, ok) {
  var previous = document.activeElement;
  ok.addEventListener('click', function () { dialog.close(); });
  // As in a message box, the button keeps the focus when the user clicks
  // beside the box or on its frame, and Enter anywhere in it is OK.
  dialog.addEventListener('mousedown', function (event) {
    if (event.target === dialog) event.preventDefault();
  });
  dialog.addEventListener('keydown', function (event) {
    if (event.key === 'Enter' && event.target !== ok) {
      event.preventDefault();
      dialog.close();
    }
  });
  dialog.addEventListener('close', function () {
    dialog.remove();
    if (previous && previous.isConnected) previous.focus();
  });
  dialog.showModal();
  ok.focus();
};

if (typeof document == 'object') {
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
  // a first view of its form (forms/tools/ui_to_first_view.py) has it on
  // the screen before the program starts. A page out of sight paints
  // nothing and waits for nothing.
  Module['preRun'].push(function () {
    if (document.visibilityState !== 'visible') return;
    addRunDependency('forms-first-frame');
    requestAnimationFrame(function () {
      setTimeout(function () { removeRunDependency('forms-first-frame'); }, 0);
    });
  });
}
