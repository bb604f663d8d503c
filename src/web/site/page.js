// TALVERON's page: draws the game's screens as page elements and sends the player's input to the
// game (talveron.js). Every window is an element with data-screen, every control one with
// data-control inside it.
"use strict";

const SAVE_DIR = "/save";
const SAVE_FILE = SAVE_DIR + "/tv_data";
const DOUBLE_CLICK_MS = 500;
const LOCK_NAME = "talveron-save";
const LOCK_WAIT_MS = 1000;
const ALREADY_RUNNING = "このフォルダーではすでにゲームが起動しています。";
const LOAD_FAILED = "セーブデータを読み込めませんでした。";

const desktop = document.getElementById("desktop");
const spoken = document.getElementById("spoken");
const exportButton = document.getElementById("export-save");
const importButton = document.getElementById("import-save");
const importFile = document.getElementById("import-file");

// What the page shows of each open screen, by screen id.
const windows = new Map();
let frontId = null;
let busy = false;  // an event is with the game (it may be waiting for a box)
let eventCount = 0;  // events the game has finished
let savesSynced = 0;
let lastPress = 0;  // when a pointer button last went down or up

// ---- The game's key codes ---------------------------------------------------------------------

const NAMED_KEYS = {
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Backspace: 8, Tab: 9, Enter: 13,
  NumpadEnter: 13, ShiftLeft: 16, ShiftRight: 16, ControlLeft: 17, ControlRight: 17, AltLeft: 18,
  AltRight: 18, Pause: 19, CapsLock: 20, Escape: 27, Space: 32, PageUp: 33, PageDown: 34, End: 35,
  Home: 36, Insert: 45, Delete: 46,
};

function keyCodeOf(event) {
  const code = event.code;
  let m = /^Key([A-Z])$/.exec(code);
  if (m) return m[1].charCodeAt(0);
  m = /^(?:Digit|Numpad)([0-9])$/.exec(code);
  if (m) return 48 + Number(m[1]);
  m = /^F([0-9]+)$/.exec(code);
  if (m && Number(m[1]) >= 1 && Number(m[1]) <= 24) return 111 + Number(m[1]);
  return NAMED_KEYS[code] || 0;
}

function shiftStateOf(event) {
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
}

const isActivationKey = (event) => event.key === " " || event.key === "Enter";

// ---- Talking to the game -----------------------------------------------------------------------

// Runs one event in the game and draws what it left; input that arrives while another event is
// with the game (a box is open) is dropped, as a modal box drops it on the desktop.
async function send(name, types, args) {
  if (busy) return;
  setBusy(true);
  try {
    draw(await Module.ccall(name, "string", types, args, {async: true}));
  } finally {
    eventCount += 1;
    document.body.dataset.events = String(eventCount);
    setBusy(false);
  }
  keepSaves();
}

// The page says when the game is between events, for whoever drives it from outside.
function setBusy(on) {
  busy = on;
  document.body.dataset.busy = String(on);
}

const click = (id, control) => send("tv_click", ["number", "string"], [id, control]);
const keyDown = (id, code, shift) => send("tv_key", ["number", "number", "number"], [id, code, shift]);
const drop = (id, target, source) =>
  send("tv_drop", ["number", "string", "string"], [id, target, source]);
const setText = (id, control, text) => send("tv_text", ["number", "string", "string"], [id, control, text]);
const closeBox = (id) => send("tv_close", ["number"], [id]);

// Writes the browser's copy of the save after every event that changed it, one copy after the
// other; resolves when the latest is written.
let storing = Promise.resolve();
function keepSaves() {
  const count = Module._tv_save_count();
  exportButton.disabled = !saveExists();
  if (count !== savesSynced) {
    savesSynced = count;
    document.body.dataset.saves = String(count);
    storing = storing.then(() => syncStorage(false)).then(() => {
      document.body.dataset.stored = String(count);
    });
  }
  return storing;
}

function syncStorage(fromStorage) {
  return new Promise((resolve) => FS.syncfs(fromStorage, (error) => {
    if (error) console.error("TALVERON: the browser's storage failed", error);
    resolve();
  }));
}

function saveExists() {
  try {
    return FS.isFile(FS.stat(SAVE_FILE).mode);
  } catch (e) {
    return false;
  }
}

// ---- Message boxes -----------------------------------------------------------------------------

// A box in the page with はい and いいえ, or OK; resolves to 1 for はい or OK. Called by the game,
// which waits for the answer.
function showBox(text, yesNo) {
  return new Promise((resolve) => {
    const returnFocus = document.activeElement;
    const veil = document.createElement("div");
    veil.className = "veil";
    const box = document.createElement("div");
    box.className = "box";
    box.setAttribute("role", "alertdialog");
    box.setAttribute("aria-modal", "true");
    const message = document.createElement("p");
    message.id = "box-text";
    message.textContent = text;
    box.setAttribute("aria-labelledby", "box-text");
    const answers = document.createElement("div");
    answers.className = "answers";
    const close = (answer) => {
      veil.remove();
      if (returnFocus && document.contains(returnFocus)) returnFocus.focus({preventScroll: true});
      resolve(answer);
    };
    const answer = (caption, value) => {
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = caption;
      b.dataset.answer = caption;
      b.addEventListener("click", () => close(value));
      guardNewlyShown(b);
      answers.append(b);
      return b;
    };
    const first = yesNo ? answer("はい", 1) : answer("OK", 1);
    if (yesNo) answer("いいえ", 0);
    box.addEventListener("keydown", (event) => {
      if (event.key === "Escape") close(yesNo ? 0 : 1);
      else if (event.key === "Enter" && !(event.target instanceof HTMLButtonElement)) close(1);
      else if (event.key === "Tab") keepFocusIn(box, event);
      else return;
      event.preventDefault();
      event.stopPropagation();
    });
    box.append(message, answers);
    veil.append(box);
    document.body.append(veil);
    spoken.textContent = text;
    first.focus();
  });
}

function keepFocusIn(container, event) {
  const stops = [...container.querySelectorAll("button")];
  const at = stops.indexOf(document.activeElement);
  const step = event.shiftKey ? -1 : 1;
  stops[(at + step + stops.length) % stops.length].focus();
}

// ---- Drawing -----------------------------------------------------------------------------------

// Keeps the second click of a double-click off what the first click brought up: an element that
// appears right after a pointer press takes no press for the double-click interval.
function guardNewlyShown(element) {
  element.dataset.appeared = String(lastPress);
}

function pressTooSoon(element) {
  const appeared = element.closest("[data-appeared]");
  if (!appeared) return false;
  const at = Number(appeared.dataset.appeared);
  return at > 0 && performance.now() - at < DOUBLE_CLICK_MS;
}

// Reads the lines out through the page's live region, as one piece of news. Each piece is a new
// text node, so that a line the same as the last is read again.
function tellNews(lines) {
  if (lines.length) spoken.replaceChildren(document.createTextNode(lines.join("\n")));
}

function draw(json) {
  const state = JSON.parse(json);
  const news = [];
  nameLength = state.nameLength;
  const open = new Set(state.screens.map((s) => s.id));
  for (const [id, win] of windows) {
    if (!open.has(id)) {
      win.element.remove();
      windows.delete(id);
    }
  }
  for (const screen of state.screens) {
    let win = windows.get(screen.id);
    if (!win) {
      win = makeWindow(screen);
      windows.set(screen.id, win);
    }
    news.push(...newsIn(win, screen));
    updateWindow(win, screen);
  }
  tellNews(news);
  const front = state.screens.length ? state.screens[state.screens.length - 1].id : null;
  if (front !== frontId) {
    frontId = front;
    for (const [id, win] of windows) win.element.classList.toggle("front", id === front);
  }
  if (windows.has(front)) keepKeyboardIn(windows.get(front));
  if (state.ended) showEnded();
}

// The window in front has the keyboard. Where no control of it has the focus, or the focused one
// has hidden or been disabled, the focus goes to the control its screen names for it, else to the
// first in reading order; a window whose screen takes the keys itself (the cave) keeps none.
// The page's own buttons and an open box keep the focus they have.
function keepKeyboardIn(win) {
  const active = document.activeElement;
  if (document.querySelector(".box")) return;
  if (active && active !== document.body && !desktop.contains(active)) return;
  const focused = focusedControl(win);
  if (focused && focused.shown && focused.active) return;
  const target = focusTargetIn(win);
  if (target) target.focus({preventScroll: true});
  else if (active && desktop.contains(active)) active.blur();
}

function focusTargetIn(win) {
  if (win.screen.keyPreview) return null;
  const named = win.screen.controls.find((c) => c.focusTarget && takesFocus(c) && c.shown && c.active);
  if (!named) return tabStops(win)[0] || null;
  const el = win.controls.get(named.name);
  return el.input && named.kind === "option" ? el.input : el.element;
}

function makeWindow(screen) {
  const element = document.createElement("section");
  element.className = "window";
  element.dataset.screen = screen.name;
  element.setAttribute("aria-label", screen.caption);
  const bar = document.createElement("div");
  bar.className = "titlebar";
  const title = document.createElement("span");
  title.textContent = screen.caption;
  const closer = document.createElement("button");
  closer.type = "button";
  closer.textContent = "×";
  closer.setAttribute("aria-label", "閉じる");
  closer.tabIndex = -1;
  closer.addEventListener("click", () => closeBox(screen.id));
  bar.append(title, closer);
  const client = document.createElement("div");
  client.className = "client";
  client.style.width = screen.width + "px";
  client.style.height = screen.height + "px";
  client.style.background = screen.back || "";
  element.append(bar, client);
  guardNewlyShown(element);
  desktop.append(element);
  // told: what each message line was when the window last drew it, for telling the news.
  const win = {id: screen.id, element, client, controls: new Map(), shown: new Map(), told: new Map(),
               held: "", shiftKept: false, screen};
  screen.controls.forEach((c, index) => {
    const parent = c.parent && win.controls.get(c.parent);
    const el = makeControl(win, c, index);
    (parent ? parent.element : client).append(el.element);
    win.controls.set(c.name, el);
  });
  element.addEventListener("keydown", (event) => onKeyDown(win, event));
  element.addEventListener("keyup", (event) => onKeyUp(win, event));
  return win;
}

function makeControl(win, c, index) {
  let element;
  let input = null;
  switch (c.kind) {
    case "button":
      element = document.createElement("button");
      element.type = "button";
      element.addEventListener("click", (event) => {
        if (!pressTooSoon(element) || event.detail === 0) click(win.id, c.name);
      });
      break;
    case "option":
      element = document.createElement("label");
      input = document.createElement("input");
      input.type = "radio";
      input.name = win.id + ":" + (c.parent || "");
      input.addEventListener("click", (event) => {
        // The game decides which option is chosen.
        event.preventDefault();
        if (!pressTooSoon(element) || event.detail === 0) click(win.id, c.name);
      });
      element.append(input, document.createElement("span"));
      break;
    case "textbox":
    case "combobox":
      element = document.createElement("input");
      element.type = "text";
      input = element;
      if (c.maxLength > 0) element.maxLength = c.maxLength;
      if (c.kind === "combobox") {
        const list = document.createElement("datalist");
        list.id = "list-" + win.id + "-" + index;
        element.setAttribute("list", list.id);
        win.client.append(list);
        element.list_ = list;
      }
      element.addEventListener("input", (event) => {
        if (!event.isComposing) setText(win.id, c.name, element.value);
      });
      element.addEventListener("compositionend", () => setText(win.id, c.name, element.value));
      break;
    case "frame":
      element = document.createElement("div");
      element.setAttribute("role", "group");
      element.append(Object.assign(document.createElement("span"), {className: "legend"}));
      break;
    default:
      element = document.createElement("div");
      if (c.kind === "picture") element.append(document.createElement("img"));
      if (c.kind !== "rectangle") element.append(document.createElement("span"));
      element.addEventListener("click", (event) => {
        if (dragMoved || !element.classList.contains("takes-clicks")) return;
        if (!pressTooSoon(element) || event.detail === 0) click(win.id, c.name);
      });
      element.addEventListener("pointerdown", (event) => startDrag(win, c.name, element, event));
  }
  element.classList.add("control", c.kind);
  element.dataset.control = c.name;
  element.style.zIndex = String(index + 1);
  return {element, input, last: null};
}

// The message lines of a screen that showed, changed or were said again since the window last
// drew it, in reading order; a window that opens tells the lines it opens with.
function newsIn(win, screen) {
  const lines = [];
  for (const c of screen.controls) {
    if (!c.announced) continue;
    const last = win.told.get(c.name);
    const tells = c.shown && c.caption &&
        (!last || !last.shown || last.caption !== c.caption || last.said !== c.said);
    if (tells) lines.push(c.caption);
    win.told.set(c.name, {shown: c.shown, caption: c.caption, said: c.said});
  }
  return lines;
}

function updateWindow(win, screen) {
  win.screen = screen;
  const wasShown = new Map(win.shown);
  for (const c of screen.controls) {
    const el = win.controls.get(c.name);
    if (!el) continue;
    const key = JSON.stringify(c);
    if (el.last !== key) {
      applyControl(win, screen, c, el);
      el.last = key;
    }
    win.shown.set(c.name, c.shown);
    if (c.shown && wasShown.get(c.name) === false) guardNewlyShown(el.element);
  }
  if (win.held) {
    const icon = screen.controls.find((c) => c.name === win.held);
    if (!icon || !icon.draggable || !icon.shown || !icon.active) hold(win, "");
  }
}

// A hero's name longer than a name may be now (kept in an older save) is drawn cut to fit.
let nameLength = 8;
function withNameCut(caption, heroName) {
  if (heroName.length <= nameLength) return caption;
  return caption.split(heroName).join(heroName.slice(0, nameLength - 1) + "…");
}

// Half way from the text colour to what lies behind, as a disabled control draws its text.
function greyed(fore, back) {
  const parse = (hex) => [1, 3, 5].map((i) => parseInt(hex.substr(i, 2), 16));
  const f = parse(fore);
  const b = parse(back || "#f0f0f0");
  return "rgb(" + f.map((v, i) => Math.floor((v + b[i]) / 2)).join(",") + ")";
}

function spokenName(c) {
  return c.spoken || c.caption || c.tip;
}

function takesFocus(c) {
  switch (c.kind) {
    case "label":
    case "picture":
      return c.clickable || c.draggable || c.dropTarget;
    case "frame":
    case "rectangle":
      return false;
    default:
      return true;
  }
}

function applyControl(win, screen, c, el) {
  const e = el.element;
  const [left, top, width, height] = c.rect;
  e.style.left = left + "px";
  e.style.top = top + "px";
  if (c.autoSize && c.kind === "label") {
    e.style.width = "";
    e.style.height = "";
  } else {
    e.style.width = width + "px";
    e.style.height = height + "px";
  }
  e.classList.toggle("sized", c.autoSize);
  e.hidden = !c.visible;
  e.style.fontFamily = '"' + c.font + '", sans-serif';
  e.style.fontSize = c.points + "pt";
  e.style.fontWeight = c.bold ? "bold" : "normal";
  e.style.textAlign = c.align;
  e.style.color = c.fore ? (c.active ? c.fore : greyed(c.fore, c.back || screen.back)) : "";
  e.style.backgroundColor = c.kind === "rectangle" || c.back ? c.back || "" : "transparent";
  e.title = c.tip;
  const name = spokenName(c);
  if (name) e.setAttribute("aria-label", name);
  else e.removeAttribute("aria-label");
  const focusable = takesFocus(c);
  switch (c.kind) {
    case "button":
      e.textContent = c.caption;
      e.disabled = !c.enabled;
      break;
    case "option":
      e.lastChild.textContent = c.caption;
      el.input.checked = c.selected;
      el.input.disabled = !c.enabled;
      break;
    case "textbox":
    case "combobox":
      if (e.value !== c.caption) e.value = c.caption;
      e.disabled = !c.enabled;
      if (e.list_) e.list_.replaceChildren(...c.items.map((item) => new Option(item)));
      break;
    case "frame":
      e.firstChild.textContent = c.caption;
      break;
    case "rectangle":
      break;
    default: {
      const text = withNameCut(c.caption, screen.heroName);
      e.lastChild.textContent = text;
      if (!c.tip && text !== c.caption) e.title = c.caption;
      if (c.kind === "picture") {
        const img = e.firstChild;
        const src = c.picture ? "pictures/" + c.picture + ".svg" : "";
        if (img.getAttribute("src") !== src) {
          if (src) img.setAttribute("src", src);
          else img.removeAttribute("src");
          img.alt = "";
        }
      }
      e.classList.toggle("takes-clicks", c.clickable);
      e.classList.toggle("drags", c.draggable);
      if (focusable) {
        e.setAttribute("role", "button");
        e.tabIndex = 0;
      } else {
        e.removeAttribute("role");
        e.removeAttribute("tabindex");
      }
      e.setAttribute("aria-disabled", String(!c.active));
    }
  }
}

// ---- Keyboard ----------------------------------------------------------------------------------

// The controls Tab visits, row by row from the top and left to right within a row: a control
// joins the row of the row's first control while its top lies in that control's upper half.
function tabStops(win) {
  const places = [];
  for (const c of win.screen.controls) {
    if (!takesFocus(c) || !c.shown || !c.active) continue;
    let outer = c;
    while (outer.parent) outer = win.screen.controls.find((p) => p.name === outer.parent) || {};
    const el = win.controls.get(c.name);
    places.push({element: el.input && c.kind === "option" ? el.input : el.element,
                 top: outer.rect[1], left: outer.rect[0], height: outer.rect[3]});
  }
  const sorted = places.map((p, i) => [p, i]).sort(([a, i], [b, j]) =>
    a.top - b.top || a.left - b.left || i - j).map(([p]) => p);
  const order = [];
  for (let start = 0; start < sorted.length;) {
    const rowEnd = sorted[start].top + Math.max(1, Math.floor(sorted[start].height / 2));
    let end = start + 1;
    while (end < sorted.length && sorted[end].top < rowEnd) ++end;
    order.push(...sorted.slice(start, end).sort((a, b) => a.left - b.left));
    start = end;
  }
  return order.map((p) => p.element);
}

function moveFocus(win, backwards) {
  const stops = tabStops(win);
  if (!stops.length) return;
  const at = stops.findIndex((s) => s === document.activeElement || s.contains(document.activeElement));
  const next = at < 0 ? (backwards ? stops.length - 1 : 0)
                      : (at + (backwards ? -1 : 1) + stops.length) % stops.length;
  stops[next].focus();
}

// The control that has the focus in this window, or null.
function focusedControl(win) {
  const active = document.activeElement;
  const element = active && active.closest("[data-control]");
  if (!element || !win.client.contains(element)) return null;
  return win.screen.controls.find((c) => c.name === element.dataset.control) || null;
}

function typesText(c) {
  return c.kind === "textbox" || c.kind === "combobox";
}

function onKeyDown(win, event) {
  if (busy || event.target.closest(".box")) return;
  const focused = focusedControl(win);
  if (event.key === "Tab") {
    win.shiftKept = false;
    moveFocus(win, event.shiftKey);
    event.preventDefault();
    return;
  }
  if (win.screen.keyPreview && routeToScreen(win, event, focused)) {
    event.preventDefault();
    return;
  }
  if (focused && isActivationKey(event) && !typesText(focused)) {
    event.preventDefault();
    activate(win, focused);
    return;
  }
  if (win.held) {
    if (event.key === "Escape") {
      hold(win, "");
      event.preventDefault();
      return;
    }
    const n = /^[1-9]$/.test(event.key) ? Number(event.key) : 0;
    const area = n ? dropAreas(win)[n - 1] : null;
    if (area) {
      event.preventDefault();
      dropHeld(win, area.name);
      return;
    }
  }
  const enter = event.key === "Enter";
  if (enter || event.key === "Escape") {
    const button = win.screen.controls.find((c) => c.kind === "button" &&
        (enter ? c.enterKey : c.escapeKey) && c.shown && c.active);
    if (button) {
      event.preventDefault();
      click(win.id, button.name);
    }
  }
}

// For a screen that sees keys first (the cave): sends the key to it, keeping a Shift pressed
// while a control has the focus until the next key shows what it was for. Returns whether the
// screen took the key (the window then does nothing more with it).
function routeToScreen(win, event, focused) {
  const shiftWaiting = win.shiftKept;
  win.shiftKept = false;
  if (event.key === "Shift" && focused) {
    win.shiftKept = true;
    return false;
  }
  const toScreen = !(isActivationKey(event) && focused);
  const id = win.id;
  (async () => {
    if (shiftWaiting) await keyDown(id, 16, 1);
    if (toScreen) await keyDown(id, keyCodeOf(event), shiftStateOf(event));
  })();
  return toScreen;
}

function onKeyUp(win, event) {
  if (event.key === "Shift" && win.shiftKept) {
    win.shiftKept = false;
    keyDown(win.id, 16, 1);
  }
}

function activate(win, c) {
  if (c.draggable) hold(win, win.held === c.name ? "" : c.name);
  else if (c.dropTarget && win.held) dropHeld(win, c.name);
  else click(win.id, c.name);
}

function hold(win, name) {
  if (win.held) win.controls.get(win.held)?.element.classList.remove("held");
  win.held = name;
  if (name) win.controls.get(name).element.classList.add("held");
}

function dropHeld(win, target) {
  const source = win.held;
  hold(win, "");
  drop(win.id, target, source);
}

function dropAreas(win) {
  return tabStops(win).map((element) => element.closest("[data-control]").dataset.control)
      .map((name) => win.screen.controls.find((c) => c.name === name))
      .filter((c) => c.dropTarget);
}

// ---- Dragging the icons with the pointer (mouse, pen or touch) -----------------------------------

let dragMoved = false;

function startDrag(win, name, element, event) {
  const c = win.screen.controls.find((x) => x.name === name);
  if (!c || !c.draggable || !c.shown || !c.active || event.button !== 0) return;
  const startX = event.clientX;
  const startY = event.clientY;
  let ghost = null;
  dragMoved = false;
  element.setPointerCapture(event.pointerId);
  const move = (e) => {
    if (!ghost && Math.hypot(e.clientX - startX, e.clientY - startY) < 4) return;
    if (!ghost) {
      dragMoved = true;
      const box = element.getBoundingClientRect();
      ghost = element.cloneNode(true);
      ghost.className = "ghost";
      ghost.removeAttribute("data-control");
      ghost.style.width = box.width + "px";
      ghost.style.height = box.height + "px";
      document.body.append(ghost);
    }
    ghost.style.left = e.clientX - ghost.offsetWidth / 2 + "px";
    ghost.style.top = e.clientY - ghost.offsetHeight / 2 + "px";
  };
  const end = (e) => {
    element.removeEventListener("pointermove", move);
    element.removeEventListener("pointerup", end);
    element.removeEventListener("pointercancel", end);
    if (!ghost) return;
    ghost.remove();
    const under = e.type === "pointerup" && document.elementFromPoint(e.clientX, e.clientY);
    const target = under && under.closest("[data-control]");
    if (target && win.client.contains(target)) {
      const t = win.screen.controls.find((x) => x.name === target.dataset.control);
      if (t && t.dropTarget) drop(win.id, t.name, name);
    }
    // The click that follows the release belongs to the drag.
    setTimeout(() => { dragMoved = false; }, 0);
  };
  element.addEventListener("pointermove", move);
  element.addEventListener("pointerup", end);
  element.addEventListener("pointercancel", end);
}

document.addEventListener("pointerdown", () => { lastPress = performance.now(); }, true);
document.addEventListener("pointerup", () => { lastPress = performance.now(); }, true);

// Keys pressed while no control has the focus go to the window in front.
for (const type of ["keydown", "keyup"]) {
  document.addEventListener(type, (event) => {
    if (event.target !== document.body && event.target !== document.documentElement) return;
    const win = windows.get(frontId);
    if (win) (type === "keydown" ? onKeyDown : onKeyUp)(win, event);
  });
}

// ---- The save between the browser and a file ----------------------------------------------------

exportButton.addEventListener("click", () => {
  if (!saveExists()) return;
  const bytes = FS.readFile(SAVE_FILE);
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
  link.download = "tv_data";
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});

importButton.addEventListener("click", () => {
  if (!busy) importFile.click();
});

importFile.addEventListener("change", async () => {
  const file = importFile.files[0];
  importFile.value = "";
  if (!file || busy) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  setBusy(true);
  let accepted = false;
  try {
    const at = Module._malloc(bytes.length || 1);
    HEAPU8.set(bytes, at);
    // Asynchronous: the file's flush to disk waits for the browser's storage.
    accepted = await Module.ccall("tv_accept_save", "number", ["number", "number"],
                                  [at, bytes.length], {async: true}) === 1;
    Module._free(at);
    if (accepted) draw(Module.ccall("tv_screens", "string", [], []));
  } finally {
    setBusy(false);
  }
  if (accepted) await keepSaves();
  else await showBox(LOAD_FAILED, false);
});

// ---- Starting --------------------------------------------------------------------------------------

function showEnded() {
  for (const win of windows.values()) win.element.remove();
  windows.clear();
  exportButton.disabled = !saveExists();
  importButton.disabled = true;
  const note = document.createElement("p");
  note.className = "ended";
  note.textContent = "TALVERON";
  desktop.replaceChildren(note);
}

async function startGame() {
  FS.mkdir(SAVE_DIR);
  FS.mount(IDBFS, {}, SAVE_DIR);
  await syncStorage(true);
  savesSynced = Module._tv_save_count();
  exportButton.disabled = !saveExists();
  importButton.disabled = false;
  setBusy(true);
  try {
    draw(await Module.ccall("tv_start", "string", [], [], {async: true}));
  } finally {
    setBusy(false);
  }
  keepSaves();
}

// One game per save: a second tab on this site is refused, as a second copy of the desktop game
// is; where the browser has no locks, the game plays as it would without one. A page being
// reloaded may hold the lock for a moment after the new one starts: the new one waits that long.
function startWhenAlone() {
  if (!navigator.locks) {
    startGame();
    return;
  }
  const giveUp = new AbortController();
  const timer = setTimeout(() => giveUp.abort(), LOCK_WAIT_MS);
  navigator.locks.request(LOCK_NAME, {signal: giveUp.signal}, (lock) => {
    clearTimeout(timer);
    startGame();
    // Held for as long as the page is open.
    return new Promise(() => {});
  }).catch(() => showBox(ALREADY_RUNNING, false));
}

var Module = {
  tvDraw: draw,
  tvBox: showBox,
  onRuntimeInitialized: startWhenAlone,
};
