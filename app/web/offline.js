// The page works offline after one visit: its service worker keeps every
// file it needs (service-worker.js). A page opened from a file, or a browser
// without service workers, simply goes without.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service-worker.js').catch(function () {});
}
