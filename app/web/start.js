// The page's one script of its own, the last thing its first view waits
// for: the program's files are fetched once the view's own are in, and run
// once it is on the screen, so that nothing competes with that first
// paint, which then comes as soon as a bare page's; the program shows its
// own form in the view's place when it has started (forms/web/forms.js).
// And the page works offline after one visit: its service worker keeps
// every file it needs (service-worker.js).
(function () {
  // The program's files are fetched from here on: the first view's style
  // sheets are in (a deferred script waits for them), and its font loads
  // from the device.
  function preload(file, kind) {
    var link = document.createElement('link');
    link.rel = 'preload';
    link.href = file;
    link.as = kind;
    link.crossOrigin = 'anonymous';
    document.head.appendChild(link);
  }
  preload('speed.wasm', 'fetch');
  preload('speed.js', 'script');
  // The program's script runs after the frame that shows the first view
  // (and makes its form once the browser reports that view painted,
  // forms.js). A page out of sight paints nothing, and starts at once.
  var started = false;
  function startProgram() {
    if (started) return;
    started = true;
    var script = document.createElement('script');
    script.src = 'speed.js';
    script.crossOrigin = 'anonymous';
    document.head.appendChild(script);
  }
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
