// The site's service worker: keeps one version of the site in the browser's cache, so that the
// game opens and plays offline. It installs with every file the game needs (the slices of the
// fonts that only rarer names use are kept as a page first loads them), and serves them from the
// cache before the network. A new version installs beside the old one and waits until no page
// of the old one is open, or until the player asks for it (offline.js); then it drops the old.
"use strict";

// The site's version and files, written in by the build.
const VERSION = "";
const FILES = [];

const CACHE = "talveron-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    // Past the browser's own cache: the files of this version, not those it kept of another.
    cache.addAll(FILES.map((file) => new Request(file, {cache: "no-cache"})))));
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith("talveron-") && name !== CACHE)
          .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin) return;
  // The site's folder is its page.
  const key = url.pathname.endsWith("/") ? new URL("index.html", url).href : request;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key, {ignoreSearch: true})
      .then((kept) => kept || fetch(request).then((response) => {
        if (response.ok && url.pathname.includes("/fonts/")) cache.put(request, response.clone());
        return response;
      }))));
});
