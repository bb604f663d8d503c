// Fits the game's windows into the browser's window: all of them at one scale, keeping their
// designed proportions, never larger than designed (the player's own zoom enlarges them), and
// centred. Side by side where that shows them larger, one above the other where that does (a
// phone held upright).
"use strict";

(() => {
  const stage = document.getElementById("stage");
  const desktop = document.getElementById("desktop");
  const MARGIN = 8;

  // The windows' size at full scale, laid out in a row or in a column.
  function naturalSize(direction) {
    desktop.style.flexDirection = direction;
    return {width: desktop.offsetWidth, height: desktop.offsetHeight};
  }

  function fit() {
    const roomWidth = Math.max(1, stage.clientWidth - 2 * MARGIN);
    const roomHeight = Math.max(1, stage.clientHeight - 2 * MARGIN);
    const scaleFor = (size) => Math.min(1, roomWidth / Math.max(1, size.width),
                                        roomHeight / Math.max(1, size.height));
    const row = naturalSize("row");
    const column = naturalSize("column");
    const byColumn = scaleFor(column) > scaleFor(row);
    const size = byColumn ? column : naturalSize("row");
    const scale = scaleFor(size);
    desktop.style.transform = scale < 1 ? `scale(${scale})` : "";
    desktop.style.left = Math.round(MARGIN + (roomWidth - size.width * scale) / 2) + "px";
    desktop.style.top = Math.round(MARGIN + (roomHeight - size.height * scale) / 2) + "px";
    document.body.dataset.scale = String(scale);
  }

  // Windows open and close as the game goes, the browser's window changes as the player turns or
  // resizes it: the windows are fitted again before they are next drawn.
  new MutationObserver(fit).observe(desktop, {childList: true});
  new ResizeObserver(fit).observe(stage);
  fit();
})();
