// The service worker: keeps one build of the game for offline play. scripts/stamp_web.py writes in
// the build's content hash and its files, so every build has a cache of its own: a new one
// installs beside the one playing, waits until the page's "Reload" lets it take over, and then
// deletes the older caches. Files of the build come from its cache; anything else (the promotion's
// picture, links) goes to the network untouched.
"use strict";

var build = {"version": "unstamped", "files": []};  // stamped by the build
var cache_name = "quakestone-" + build.version;
var scope = new URL(self.registration.scope);

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(cache_name).then(function (cache) {
    // Past the browser's HTTP cache, so the cache holds this build's bytes and no older ones.
    return cache.addAll(build.files.map(function (file) { return new Request(file, { cache: "no-cache" }); }));
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf("quakestone-") === 0 && name !== cache_name;
    }).map(function (name) { return caches.delete(name); }));
  }));
});

self.addEventListener("message", function (event) {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("fetch", function (event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return;
  var file = url.pathname.slice(scope.pathname.length) || "index.html";
  if (build.files.indexOf(file) < 0) return;
  event.respondWith(caches.open(cache_name).then(function (cache) {
    return cache.match(file).then(function (kept) { return kept || fetch(request); });
  }));
});
