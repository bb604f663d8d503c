// Keeps the site for playing offline through its service worker (sw.js), which holds one version
// of the site at a time. A new version is fetched in the background while the player plays the
// one they opened; it takes over when no page of the old one is open, or at once when the player
// asks for it with the bar's button (the page reloads into it).
"use strict";

(() => {
  if (!("serviceWorker" in navigator)) return;
  const notice = document.getElementById("update");
  const reloadButton = document.getElementById("update-now");
  let reloading = false;

  function offerUpdate(worker) {
    notice.hidden = false;
    reloadButton.onclick = () => worker.postMessage("take over");
  }

  function watchInstalling(registration) {
    const worker = registration.installing;
    if (!worker) return;
    worker.addEventListener("statechange", () => {
      // The first version has nothing to replace: it just keeps the site from now on.
      if (worker.state === "installed" && navigator.serviceWorker.controller) offerUpdate(worker);
    });
  }

  navigator.serviceWorker.addEventListener("controllerchange", () => {
    // Only a version the player asked for replaces the one that runs the page.
    if (reloading || notice.hidden) return;
    reloading = true;
    location.reload();
  });

  function register() {
    navigator.serviceWorker.register("sw.js").then((registration) => {
      if (registration.waiting && navigator.serviceWorker.controller) {
        offerUpdate(registration.waiting);
      }
      watchInstalling(registration);
      registration.addEventListener("updatefound", () => watchInstalling(registration));
    }, (error) => console.warn("TALVERON: no offline copy of the site", error));
  }

  // A first visit's worker fetches the whole site: only once the game shows its first window
  // and the browser has a moment, so as not to slow the game's own loading.
  const desktop = document.getElementById("desktop");
  const whenIdle = () => window.requestIdleCallback ? requestIdleCallback(register, {timeout: 2000})
                                                    : setTimeout(register, 0);
  const shown = new MutationObserver(() => {
    if (!desktop.firstElementChild) return;
    shown.disconnect();
    whenIdle();
  });
  shown.observe(desktop, {childList: true});
})();
