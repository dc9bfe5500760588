// The page works offline after one visit: its service worker keeps every
// file it needs (service-worker.js). It is registered once the page has
// loaded, since keeping the files fetches each of them again, which would
// otherwise compete with the page's own first loads. A page opened from a
// file, or a browser without service workers, simply goes without.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('service-worker.js').catch(function () {});
  });
}
