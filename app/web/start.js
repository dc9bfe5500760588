// The page's one script of its own. The program's files are fetched only
// once the page's first view of the window is on the screen, so that
// nothing competes with that first paint, which then comes as soon as a
// bare page's; the program shows its own form in the view's place when it
// has started (forms/web/forms.js). And the page works offline after one
// visit: its service worker keeps every file it needs (service-worker.js).
(function () {
  var started = false;
  function startProgram() {
    if (started) return;
    started = true;
    // The program's WebAssembly is fetched beside its script rather than
    // once the script asks for it.
    var program = document.createElement('link');
    program.rel = 'preload';
    program.href = 'speed.wasm';
    program.as = 'fetch';
    program.crossOrigin = 'anonymous';
    document.head.appendChild(program);
    var script = document.createElement('script');
    script.src = 'speed.js';
    document.head.appendChild(script);
  }
  // After the frame that shows the first view. A page out of sight paints
  // nothing, and starts at once.
  if (document.visibilityState === 'visible') {
    requestAnimationFrame(function () { setTimeout(startProgram, 0); });
    document.addEventListener('visibilitychange', startProgram, {once: true});
  } else {
    startProgram();
  }

  // The service worker is registered once the page has loaded, since keeping
  // the files fetches each of them again, which would otherwise compete with
  // the page's own first loads. A page opened from a file, or a browser
  // without service workers, simply goes without.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').catch(function () {});
    });
  }
})();
