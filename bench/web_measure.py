#!/usr/bin/python3
# Measures the browser version in a headless Chromium: the transfer size of everything but the
# fonts, the time to the title against a page of five lines of Japanese text (RUNS loads of each,
# 9 unless set, every one in a fresh browser, the two pages taking turns at going first), the
# memory, and one battle turn (the page's own clicks, drawn) against the native build's benchmark.
#
#   bench/web_measure.py [BUILD_WEB_DIR [NATIVE_BUILD_DIR]]     (defaults: build-web, build)
import gzip
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

WEB = sys.argv[1] if len(sys.argv) > 1 else "build-web"
NATIVE = sys.argv[2] if len(sys.argv) > 2 else "build"
SITE = os.path.join(WEB, "site")
RUNS = int(os.environ.get("RUNS", "9"))
TURNS = 200

FIVE_LINES = """<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8">
<link rel="stylesheet" href="page.css"></head><body style="color:#fff">
<p>精霊の洞窟へようこそ。</p><p>呪紋師の集落で休みましょう。</p><p>モンスターと遭遇した！</p>
<p>スキルを組み合わせて戦います。</p><p>セーブデータを読み込みました。</p></body></html>"""

# Milliseconds from navigation to the title drawn: its window, its pictures and the fonts.
TITLE_DRAWN = """
const done = arguments[arguments.length - 1];
const ready = () => {
  const win = document.querySelector('[data-screen="タイトル"]');
  return win && [...win.querySelectorAll('img')].every(i => i.complete);
};
(function poll() {
  if (ready()) document.fonts.ready.then(() => done(performance.now()));
  else requestAnimationFrame(poll);
})();"""
TEXT_DRAWN = """
const done = arguments[arguments.length - 1];
(function poll() {
  if (document.readyState === 'complete') document.fonts.ready.then(() => done(performance.now()));
  else setTimeout(poll, 1);
})();"""

# Clicks the battle's buttons as the page's own elements and waits for each event to be drawn.
BATTLE_TURNS = """
const [turns, done] = [arguments[0], arguments[arguments.length - 1]];
const win = () => document.querySelector('[data-screen="戦闘"]');
const press = (name) => new Promise((resolve) => {
  const before = Number(document.body.dataset.events);
  win().querySelector(`[data-control="${name}"]`).click();
  (function wait() {
    if (Number(document.body.dataset.events) > before && document.body.dataset.busy === 'false')
      resolve();
    else setTimeout(wait, 0);
  })();
});
const message = () => win().querySelector('[data-control="メッセージ1"]').textContent;
(async () => {
  const start = performance.now();
  const seen = new Set();
  for (let i = 0; i < turns; ++i) {
    for (const name of ['普通攻撃', 'ボタン2', '防御へ', '防御終了']) {
      await press(name);
      if (i === 0) seen.add(message());
    }
  }
  done([(performance.now() - start) / turns, [...seen]]);
})();"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def transfer_size():
    total = 0
    for root, _, files in os.walk(SITE):
        if os.path.basename(root) == "fonts":
            continue
        for name in files:
            with open(os.path.join(root, name), "rb") as f:
                total += len(gzip.compress(f.read(), 9))
    return total


def driver(profile):
    options = webdriver.ChromeOptions()
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--enable-precise-memory-info", "--user-data-dir=" + profile]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.page_load_strategy = "none"
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def median(values):
    return sorted(values)[len(values) // 2]


def main():
    tmp = tempfile.mkdtemp(prefix="talveron-measure-")
    site = os.path.join(tmp, "site")
    shutil.copytree(SITE, site)
    with open(os.path.join(site, "five_lines.html"), "w", encoding="utf-8") as f:
        f.write(FIVE_LINES)
    port = free_port()
    server = subprocess.Popen(["/usr/bin/python3", "-m", "http.server", str(port), "--bind",
                               "127.0.0.1", "--directory", site],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    url = f"http://127.0.0.1:{port}/"
    try:
        print(f"transfer size without fonts: {transfer_size() / 1024:.0f} KB gzipped")
        # Every load in a browser of its own, with a profile of its own: nothing cached. The two
        # pages take turns at going first.
        loads = {"title": [], "text": []}
        for run in range(RUNS):
            order = ["title", "text"] if run % 2 == 0 else ["text", "title"]
            for page in order:
                d = driver(os.path.join(tmp, f"profile-{page}-{run}"))
                d.set_script_timeout(30)
                if page == "text":
                    d.get(url + "five_lines.html")
                    loads["text"].append(d.execute_async_script(TEXT_DRAWN))
                else:
                    d.get(url)
                    loads["title"].append(d.execute_async_script(TITLE_DRAWN))
                    if run == 0:
                        memory = d.execute_script(
                            "return [performance.memory.usedJSHeapSize, HEAPU8.length]")
                        turn = battle_turn(d, tmp)
                d.quit()
        title, text = loads["title"], loads["text"]
        t, r = median(title), median(text)
        print(f"time to the title: {t:.0f} ms ({min(title):.0f}-{max(title):.0f});"
              f" five lines of text: {r:.0f} ms ({min(text):.0f}-{max(text):.0f}) ({t / r:.2f} x);"
              f" medians of {RUNS} loads each, every one in a fresh browser, in turns")
        print(f"memory at the title: JavaScript heap {memory[0] / 2**20:.1f} MB,"
              f" WebAssembly memory {memory[1] / 2**20:.0f} MB")
        print(f"battle turn in the browser (four clicks, drawn): {turn * 1000:.1f} ms")
        bench = subprocess.run([os.path.join(NATIVE, "talveron-bench"),
                                "--benchmark_filter=BM_BattleTurn$"], capture_output=True,
                               text=True)
        m = re.search(r"BM_BattleTurn\s+([\d.]+) (\w+)", bench.stdout)
        if m:
            print(f"battle turn native (the game alone, no drawing): {m.group(1)} {m.group(2)}")
    finally:
        server.terminate()
        shutil.rmtree(tmp, ignore_errors=True)


def battle_turn(d, tmp):
    """Brings a hero into a battle where every die shows 1, as the native benchmark does."""
    save = os.path.join(tmp, "battle")
    os.mkdir(save)
    scenario = os.path.join(save, "make.scn")
    with open(scenario, "w", encoding="utf-8") as f:
        f.write("file set hp=30 maxHp=30 location=2 floor=1 posX=10 posY=8\n")
    subprocess.run([os.path.join(NATIVE, "talveron-scenario"), "--dir", save, scenario],
                   check=True, capture_output=True)
    d.find_element("id", "import-file").send_keys(os.path.join(save, "tv_data"))
    wait_for(d, "document.querySelector('[data-screen=\"タイトル\"]') &&"
                " document.body.dataset.busy === 'false'")
    d.execute_script("Module._tv_script_dice(1, 1)")
    d.execute_script("document.querySelector('[data-control=\"ボタンcontinue\"]').click()")
    wait_for(d, "document.querySelector('[data-screen=\"精霊の洞窟\"]') &&"
                " document.body.dataset.busy === 'false'")
    d.execute_script("document.body.dispatchEvent(new KeyboardEvent('keydown',"
                     " {key: 'ArrowDown', code: 'ArrowDown', bubbles: true}))")
    wait_for(d, "document.body.dataset.busy === 'false' && document.querySelector("
                "'[data-screen=\"精霊の洞窟\"] [data-control=\"決定ボタン\"]:not([hidden])')")
    d.execute_script(
        "document.querySelector('[data-screen=\"精霊の洞窟\"] [data-control=\"決定ボタン\"]').click()")
    wait_for(d, "document.querySelector('[data-screen=\"戦闘\"]') &&"
                " document.body.dataset.busy === 'false'")
    per_turn, messages = d.execute_async_script(BATTLE_TURNS, TURNS)
    # Each of the four clicks moved the battle on: four different first lines.
    if len(messages) != 4:
        raise RuntimeError("the battle did not turn: " + " / ".join(messages))
    return per_turn / 1000


def wait_for(d, condition):
    for _ in range(200):
        if d.execute_script("return Boolean(" + condition + ")"):
            return
        time.sleep(0.05)
    raise RuntimeError("timed out waiting for " + condition)


if __name__ == "__main__":
    main()
