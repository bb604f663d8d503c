// TALVERON's page: draws the game's screens as page elements, maps the browser's keys and pointer
// to the game's input (talveron.js) and tells a screen reader the news the game names. Every
// window is an element with data-screen, every control one with data-control inside it. The game
// decides the rest: where the focus goes, what a key does, what is news.
"use strict";

const SAVE_DIR = "/save";
const SAVE_FILE = SAVE_DIR + "/tv_data";
const DOUBLE_CLICK_MS = 500;
const LOCK_NAME = "talveron-save";
const LOCK_WAIT_MS = 1000;

const desktop = document.getElementById("desktop");
const spoken = document.getElementById("spoken");
const exportButton = document.getElementById("export-save");
const importButton = document.getElementById("import-save");
const importFile = document.getElementById("import-file");

// What the page shows of each open screen, by screen id.
const windows = new Map();
let frontId = null;
let busy = false;  // an event is with the game
let gameBox = null;  // the game's open box: {id, element, buttons}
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

function modifiersOf(event) {
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
}

// ---- Talking to the game -----------------------------------------------------------------------

// Runs one event in the game and draws the changes it leaves; returns them. Input that arrives
// while another event is with the game (from inside a drawing) is dropped.
function send(name, types, args) {
  if (busy) return null;
  setBusy(true);
  let answer = null;
  try {
    answer = Module.ccall(name, "string", types, args);
  } finally {
    settle(answer);
  }
  return answer === null ? null : lastChanges;
}

// The event has ended: draws what it left and takes input again.
let lastChanges = null;
function settle(json) {
  try {
    lastChanges = json === null ? null : draw(JSON.parse(json));
  } finally {
    eventCount += 1;
    document.body.dataset.events = String(eventCount);
    setBusy(false);
    keepSaves();
    if (fileWaiting) setTimeout(offerFile, 0);
  }
}

// The page says when the game is between events, for whoever drives it from outside.
function setBusy(on) {
  busy = on;
  document.body.dataset.busy = String(on);
}

const click = (id, control) => send("tv_click", ["number", "string"], [id, control]);
const activate = (id, control) => send("tv_activate", ["number", "string"], [id, control]);
const drop = (id, target, source) =>
  send("tv_drop", ["number", "string", "string"], [id, target, source]);
const setText = (id, control, text) => send("tv_text", ["number", "string", "string"], [id, control, text]);
const closeBox = (id) => send("tv_close", ["number"], [id]);
const keyDown = (id, event) => send("tv_key_down", ["number", "number", "number", "number"],
                                    [id, keyCodeOf(event), modifiersOf(event), event.repeat ? 1 : 0]);
const keyUp = (id, event) => send("tv_key_up", ["number", "number"], [id, keyCodeOf(event)]);
const answerBox = (id, yes) => send("tv_answer", ["number", "number"], [id, yes ? 1 : 0]);
// Keys pressed on the game's box go to the game as the box's own (screen 0).
const BOX_WINDOW = 0;

// Writes the browser's copy of the save after every event that changed it, one copy after the
// other; resolves when the latest is written or has failed. A copy that could not be written
// brings up the game's failed-save box.
let storing = Promise.resolve();
function keepSaves() {
  const count = Module._tv_save_count();
  exportButton.disabled = !saveExists();
  if (count !== savesSynced) {
    savesSynced = count;
    document.body.dataset.saves = String(count);
    storing = storing.then(storeSave).catch((error) => {
      console.error("TALVERON: the browser's storage failed", error);
      storageFailed();
    }).then(() => {
      document.body.dataset.stored = String(count);
    });
  }
  return storing;
}

function saveExists() {
  try {
    return FS.isFile(FS.stat(SAVE_FILE).mode);
  } catch (e) {
    return false;
  }
}

// ---- The browser's storage ----------------------------------------------------------------------

// The save file lives in the browser's IndexedDB as one record under its path, {timestamp, mode,
// contents}, in the database and table the page has always kept it in. Every request ends, in
// success, in failure or after STORAGE_WAIT_MS.
const STORAGE_NAME = SAVE_DIR;
const STORAGE_VERSION = 21;
const STORAGE_TABLE = "FILE_DATA";
const STORAGE_WAIT_MS = 10000;
const FILE_TYPE_BITS = 0o170000;
const REGULAR_FILE = 0o100000;
let storage = null;  // the open database, or null where saves last as long as the page

function withinWait(what, start) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(what + " did not answer")), STORAGE_WAIT_MS);
    const end = (settle) => (value) => {
      clearTimeout(timer);
      settle(value);
    };
    try {
      start(end(resolve), end(reject));
    } catch (error) {
      end(reject)(error);
    }
  });
}

function openStorage() {
  return withinWait("opening the browser's storage", (resolve, reject) => {
    const request = indexedDB.open(STORAGE_NAME, STORAGE_VERSION);
    request.onupgradeneeded = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains(STORAGE_TABLE)) db.createObjectStore(STORAGE_TABLE);
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// One request in a transaction of its own: its result once the transaction is complete; a
// failed request, or a transaction aborted for any reason (its quota, a full disk, none given),
// is a failure.
function inStorage(mode, request) {
  return withinWait("the browser's storage", (resolve, reject) => {
    const transaction = storage.transaction(STORAGE_TABLE, mode);
    const asked = request(transaction.objectStore(STORAGE_TABLE));
    transaction.oncomplete = () => resolve(asked.result);
    transaction.onabort = () => reject(transaction.error || new Error("the write was aborted"));
  });
}

function storeSave() {
  if (!storage || !saveExists()) return Promise.resolve();
  const record = {timestamp: new Date(), mode: FS.stat(SAVE_FILE).mode,
                  contents: FS.readFile(SAVE_FILE)};
  return inStorage("readwrite", (table) => table.put(record, SAVE_FILE));
}

// The save the browser keeps, into /save: "none", "read", or "unusable" where the record under
// its name is not a file (a folder, or what no version of the page wrote).
async function loadSave() {
  const record = await inStorage("readonly", (table) => table.get(SAVE_FILE));
  if (record === undefined) return "none";
  if (!record || (record.mode & FILE_TYPE_BITS) !== REGULAR_FILE ||
      !(record.contents instanceof Uint8Array)) {
    return "unusable";
  }
  FS.writeFile(SAVE_FILE, record.contents);
  return "read";
}

// Opens the browser's storage and brings the save in; asks, with the page's own box, whether to
// clear a stored save that is unusable. "kept", or where the game plays without storage,
// "declined" (the player kept the unusable record, as told) or "missing".
async function bringSaveIn() {
  try {
    storage = await openStorage();
    if (await loadSave() !== "unusable") return "kept";
    if (!await askFirst(pageText("stored-save-unusable"))) {
      storage = null;
      return "declined";
    }
    await inStorage("readwrite", (table) => table.delete(SAVE_FILE));
    return "kept";
  } catch (error) {
    console.error("TALVERON: the browser's storage cannot be used", error);
    storage = null;
    return "missing";
  }
}

// A copy of the save that could not be written: the game's failed-save box, or, once the game
// has ended, the same words on the page.
function storageFailed() {
  if (gameEnded) showEnded(pageText("save-failed"));
  else send("tv_storage_failed", [], []);
}

// ---- Message boxes -----------------------------------------------------------------------------

// A box element with はい and いいえ, or OK, in the middle of the page over everything else.
function makeBox(text, yesNo, onAnswer) {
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
  const answer = (caption, value) => {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = caption;
    b.dataset.answer = caption;
    b.addEventListener("click", () => onAnswer(value));
    guardNewlyShown(b);
    answers.append(b);
    return b;
  };
  const buttons = yesNo ? [answer("はい", true), answer("いいえ", false)] : [answer("OK", true)];
  box.append(message, answers);
  veil.append(box);
  document.body.append(veil);
  return {veil, box, buttons};
}

// Draws the game's box as the changes say: a new one, or where its focus goes; none once it is
// answered.
function drawGameBox(change) {
  if (!change) {
    if (gameBox) gameBox.veil.remove();
    gameBox = null;
    return false;
  }
  if ("text" in change) {
    if (gameBox) gameBox.veil.remove();
    const id = change.id;
    gameBox = {id, ...makeBox(change.text, change.yesNo, (yes) => answerBox(id, yes))};
    gameBox.box.addEventListener("keydown", (event) => {
      if (event.isComposing) return;
      const changes = keyDown(BOX_WINDOW, event);
      if (!changes || changes.used) {
        event.preventDefault();
        event.stopPropagation();
      }
    });
    gameBox.box.addEventListener("keyup", (event) => {
      event.stopPropagation();
      if (!event.isComposing) keyUp(BOX_WINDOW, event);
    });
    gameBox.box.addEventListener("focusin", (event) => {
      const at = gameBox ? gameBox.buttons.indexOf(event.target) : -1;
      if (at >= 0 && !busy) Module.ccall("tv_box_focus", null, ["number"], [at === 0 ? 1 : 0]);
    });
  }
  if ("focusOnYes" in change) gameBox.buttons[change.focusOnYes ? 0 : 1].focus();
  return true;
}

// A box of the page's own, before the game has started: read out as it shows, as the game's are;
// resolves once it has been answered, true for はい (OK either way).
function pageBox(text, yesNo) {
  return new Promise((resolve) => {
    const box = makeBox(text, yesNo, (yes) => {
      box.veil.remove();
      resolve(yes);
    });
    spoken.textContent = text;
    setBusy(false);
    box.buttons[0].focus();
  });
}

const askFirst = (text) => pageBox(text, true);

function pageText(name) {
  return Module.ccall("tv_page_text", "string", ["string"], [name]);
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

// Draws the changes an event left, tells their news and puts the keyboard's focus where the game
// says; returns the changes.
function draw(changes) {
  for (const id of changes.closed || []) {
    windows.get(id).element.remove();
    windows.delete(id);
  }
  const news = [];
  for (const w of changes.windows) {
    if (w.opened) windows.set(w.id, makeWindow(w.id, w.opened));
    const win = windows.get(w.id);
    for (const c of w.controls || []) changeControl(win, c, Boolean(w.opened));
    news.push(...(w.news || []));
    if ("focus" in w) {
      win.focus = w.focus;
      win.selectText = Boolean(w.selectText);
    }
    if ("held" in w) hold(win, w.held);
  }
  tellNews(news);
  const boxWasOpen = gameBox !== null;
  if (drawGameBox(changes.box) && "text" in changes.box) spoken.textContent = changes.box.text;
  const last = changes.windows[changes.windows.length - 1];
  const front = last ? last.id : null;
  let focusMoved = Boolean(last && "focus" in last) || (boxWasOpen && !gameBox);
  if (front !== frontId) {
    frontId = front;
    focusMoved = true;
    for (const [id, win] of windows) win.element.classList.toggle("front", id === front);
  }
  if (focusMoved && windows.has(front)) focusIn(windows.get(front));
  if (changes.ended) showEnded();
  return changes;
}

// The window in front has the keyboard: its focus goes to the control the game names, or to the
// window itself. The page's own buttons and an open box keep the focus they have.
function focusIn(win) {
  const active = document.activeElement;
  if (gameBox) return;
  if (active && active !== document.body && !desktop.contains(active)) return;
  const el = win.focus && win.controls.get(win.focus);
  const target = el ? (el.input && el.data.kind === "option" ? el.input : el.element) : win.element;
  target.focus({preventScroll: true});
  // A text box the focus reaches by Tab, or on opening, holds what the player will type over.
  if (el && el.input && el.input.type === "text" && win.selectText) el.input.select();
}

// The focus moved by the browser's own doing (a pointer press, a screen reader): the game hears
// of it. A press outside every control gives the focus to the window itself.
function focusMovedIn(win, event) {
  const control = event.target.closest("[data-control]");
  if (!control && event.target !== win.element) return;
  const name = control ? control.dataset.control : "";
  if (busy || name === (win.focus || "")) return;
  win.focus = name || null;
  Module.ccall("tv_focus", null, ["number", "string"], [win.id, name]);
}

function makeWindow(id, screen) {
  const element = document.createElement("section");
  element.className = "window";
  element.dataset.screen = screen.name;
  element.setAttribute("aria-label", screen.caption);
  element.tabIndex = -1;
  const bar = document.createElement("div");
  bar.className = "titlebar";
  const title = document.createElement("span");
  title.textContent = screen.caption;
  const closer = document.createElement("button");
  closer.type = "button";
  closer.textContent = "×";
  closer.setAttribute("aria-label", "閉じる");
  closer.tabIndex = -1;
  closer.addEventListener("click", () => closeBox(id));
  bar.append(title, closer);
  const client = document.createElement("div");
  client.className = "client";
  client.style.width = screen.width + "px";
  client.style.height = screen.height + "px";
  client.style.background = screen.back || "";
  element.append(bar, client);
  guardNewlyShown(element);
  desktop.append(element);
  const win = {id, element, client, back: screen.back, controls: new Map(), focus: null, held: ""};
  element.addEventListener("keydown", (event) => onKeyDown(win, event));
  element.addEventListener("keyup", (event) => onKeyUp(win, event));
  element.addEventListener("focusin", (event) => focusMovedIn(win, event));
  return win;
}

// A control of a window that opens comes with every field that is not empty, false or 0; later
// changes bring the fields that changed.
function changeControl(win, changed, opening) {
  const el = opening ? makeControl(win, changed) : win.controls.get(changed.name);
  Object.assign(el.data, changed);
  applyControl(win, el, changed);
  if (!opening && changed.shown) guardNewlyShown(el.element);
}

function makeControl(win, c) {
  const index = win.controls.size;
  let element;
  let input = null;
  switch (c.kind) {
    case "button":
      element = document.createElement("button");
      element.type = "button";
      element.addEventListener("click", (event) => pressed(win, c.name, element, event));
      break;
    case "option":
      element = document.createElement("label");
      input = document.createElement("input");
      input.type = "radio";
      input.name = win.id + ":" + (c.parent || "");
      input.addEventListener("click", (event) => {
        pressed(win, c.name, element, event);
        // The game decides which option is chosen: the browser's own choice, made before the
        // click, gives way to it (a click the game does not take changes nothing).
        for (const other of win.controls.values()) {
          if (other.data.kind === "option") other.input.checked = Boolean(other.data.selected);
        }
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
        if (dragMoved || (event.detail !== 0 && !el.data.clickable)) return;
        pressed(win, c.name, element, event);
      });
      element.addEventListener("pointerdown", (event) => startDrag(win, el, event));
  }
  element.classList.add("control", c.kind);
  element.dataset.control = c.name;
  element.style.zIndex = String(index + 1);
  const parent = c.parent && win.controls.get(c.parent);
  (parent ? parent.element : win.client).append(element);
  const el = {element, input, data: {}};
  win.controls.set(c.name, el);
  return el;
}

// A click from the pointer clicks the control; one from a screen reader, or that the browser
// makes of a key, does what Space does there.
function pressed(win, name, element, event) {
  if (event.detail === 0) activate(win.id, name);
  else if (!pressTooSoon(element)) click(win.id, name);
}

// Half way from the text colour to what lies behind, as a disabled control draws its text.
function greyed(fore, back) {
  const parse = (hex) => [1, 3, 5].map((i) => parseInt(hex.substr(i, 2), 16));
  const f = parse(fore);
  const b = parse(back || "#f0f0f0");
  return "rgb(" + f.map((v, i) => Math.floor((v + b[i]) / 2)).join(",") + ")";
}

function applyControl(win, el, changed) {
  const c = el.data;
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
  e.classList.toggle("sized", Boolean(c.autoSize));
  e.hidden = !c.shown;
  e.style.fontFamily = '"' + c.font + '", sans-serif';
  e.style.fontSize = c.points + "pt";
  e.style.fontWeight = c.bold ? "bold" : "normal";
  e.style.textAlign = c.align;
  e.style.color = c.fore ? (c.active ? c.fore : greyed(c.fore, c.back || win.back)) : "";
  e.style.backgroundColor = c.kind === "rectangle" || c.back ? c.back || "" : "transparent";
  e.title = c.tip || c.whole || "";
  if (c.spoken) e.setAttribute("aria-label", c.spoken);
  else e.removeAttribute("aria-label");
  const caption = c.caption || "";
  switch (c.kind) {
    case "button":
      e.textContent = caption;
      e.disabled = !c.active;
      break;
    case "option":
      e.lastChild.textContent = caption;
      el.input.checked = Boolean(c.selected);
      el.input.disabled = !c.active;
      break;
    case "textbox":
    case "combobox":
      if ("caption" in changed && e.value !== caption) e.value = caption;
      e.disabled = !c.active;
      if (e.list_) e.list_.replaceChildren(...(c.items || []).map((item) => new Option(item)));
      break;
    case "frame":
      e.firstChild.textContent = caption;
      break;
    case "rectangle":
      break;
    default: {
      e.lastChild.textContent = caption;
      if (c.kind === "picture") {
        const img = e.firstChild;
        const src = c.picture ? "pictures/" + c.picture + ".svg" : "";
        if (img.getAttribute("src") !== src) {
          if (src) img.setAttribute("src", src);
          else img.removeAttribute("src");
          img.alt = "";
        }
      }
      e.classList.toggle("takes-clicks", Boolean(c.clickable));
      e.classList.toggle("drags", Boolean(c.draggable));
      if (c.focus) {
        e.setAttribute("role", "button");
        e.tabIndex = 0;
      } else {
        e.removeAttribute("role");
        e.removeAttribute("tabindex");
      }
      e.setAttribute("aria-disabled", String(!c.active));
      showHeld(win, el);
    }
  }
}

// An icon held from the keyboard is marked, and a screen reader hears it pressed.
function hold(win, name) {
  const was = win.controls.get(win.held);
  win.held = name;
  if (was) showHeld(win, was);
  if (name) showHeld(win, win.controls.get(name));
}

function showHeld(win, el) {
  const held = win.held === el.element.dataset.control;
  el.element.classList.toggle("held", held);
  if (el.data.draggable) el.element.setAttribute("aria-pressed", String(held));
  else el.element.removeAttribute("aria-pressed");
}

// ---- Keyboard ----------------------------------------------------------------------------------

// Every key goes to the game; where it leaves the key to the focused control (a text box types
// it), the browser does what it does with it. Keys that an input method is composing with are the
// input method's.
function onKeyDown(win, event) {
  if (busy || event.isComposing) return;
  const changes = keyDown(win.id, event);
  if (!changes || changes.used) event.preventDefault();
}

function onKeyUp(win, event) {
  if (!event.isComposing) keyUp(win.id, event);
}

// ---- Dragging the icons with the pointer (mouse, pen or touch) -----------------------------------

let dragMoved = false;

function startDrag(win, el, event) {
  const c = el.data;
  const element = el.element;
  if (!c.draggable || !c.shown || !c.active || event.button !== 0) return;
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
      const t = win.controls.get(target.dataset.control).data;
      if (t.dropTarget) drop(win.id, t.name, c.name);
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

// Keys pressed while nothing has the focus go to the window in front.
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

// A file the game cannot read, or longer than a save may be, brings up the game's own box and
// changes nothing; no more of it is read than a save may hold. A file chosen while an event or a
// box is open waits for them to be over.
let fileWaiting = null;
importFile.addEventListener("change", async () => {
  const file = importFile.files[0];
  importFile.value = "";
  if (!file) return;
  const limit = Module._tv_save_read_limit();
  fileWaiting = new Uint8Array(await file.slice(0, limit).arrayBuffer());
  offerFile();
});

function offerFile() {
  if (!fileWaiting || busy || gameBox || gameEnded) return;
  const bytes = fileWaiting;
  fileWaiting = null;
  const at = Module._malloc(bytes.length || 1);
  try {
    HEAPU8.set(bytes, at);
    send("tv_accept_save", ["number", "number"], [at, bytes.length]);
  } finally {
    Module._free(at);
  }
}

// ---- Starting --------------------------------------------------------------------------------------

// The game has ended: the page says so, with the way to play again.
let gameEnded = false;
function showEnded(text) {
  gameEnded = true;
  windows.clear();
  frontId = null;
  drawGameBox(null);
  fileWaiting = null;
  exportButton.disabled = !saveExists();
  importButton.disabled = true;
  stopped(text || pageText("ended"), pageText("play-again"), () => {
    gameEnded = false;
    importButton.disabled = false;
    send("tv_start", [], []);
  });
}

// The page where no game plays: what happened, and a button that goes on.
function stopped(text, caption, onward) {
  const note = document.createElement("p");
  note.className = "ended";
  note.textContent = text;
  const button = document.createElement("button");
  button.type = "button";
  button.className = "onward";
  button.textContent = caption;
  button.addEventListener("click", () => {
    desktop.replaceChildren();
    onward();
  });
  desktop.replaceChildren(note, button);
  setBusy(false);
  button.focus();
}

// Brings the save in from the browser's storage and opens the title; where the browser keeps no
// data for the game, the game plays, and its first box says that its saves will not last.
async function startGame() {
  FS.mkdir(SAVE_DIR);
  const kept = await bringSaveIn();
  if (kept === "kept" && navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().catch(() => {});
  }
  savesSynced = Module._tv_save_count();
  exportButton.disabled = !saveExists();
  importButton.disabled = false;
  send("tv_start", [], []);
  if (kept === "missing") send("tv_no_storage", [], []);
}

// One game per save: a second tab on this site is refused, as a second copy of the desktop game
// is, with the way to try again once the other has closed; where the browser has no locks (or
// the player's settings refuse them to the site), the game plays as it would without one. A page
// being reloaded may hold the lock for a moment after the new one starts: the new one waits that
// long.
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
  }).catch(async (error) => {
    clearTimeout(timer);
    if (error.name !== "AbortError") {
      startGame();
      return;
    }
    const text = pageText("already-running");
    await pageBox(text, false);
    stopped(text, pageText("try-again"), startWhenAlone);
  });
}

var Module = {
  onRuntimeInitialized: startWhenAlone,
};
