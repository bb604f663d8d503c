#!/usr/bin/python3
# Measures the browser version in a headless Chromium, served as `make web` serves it: the
# compressed size of everything but the fonts; the time to the title against a page of five lines
# of Japanese text in the game's fonts, and the bytes the first visit to the title transfers, on a
# simulated 20 Mbit/s line with 40 ms latency, with the IPA fonts installed and without them
# (a fresh browser for each load, the two pages alternated); the memory, and one battle turn (the
# page's own clicks, drawn) against the native build's benchmark.
#
#   bench/web_measure.py [BUILD_WEB_DIR [NATIVE_BUILD_DIR]]     (defaults: build-web, build)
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
SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "web_site",
                      "serve.py")
RUNS = int(os.environ.get("RUNS", "5"))
TURNS = 200
# The simulated line: 20 Mbit/s both ways, 40 ms latency.
LINE = {"offline": False, "latency": 40, "downloadThroughput": 20e6 / 8,
        "uploadThroughput": 20e6 / 8}

FIVE_LINES = """<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8">
<link rel="stylesheet" href="fonts.css"><link rel="stylesheet" href="page.css">
</head><body style="color:#fff">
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


# Bytes the page moved over the network so far: the page itself and everything it loaded.
TRANSFERRED = """
return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
  .reduce((sum, e) => sum + e.transferSize, 0);"""


def transfer_size():
    """The site's files without the fonts as the server sends them: Brotli where it has a copy."""
    total = 0
    for root, _, files in os.walk(SITE):
        for name in files:
            path = os.path.join(root, name)
            if name.endswith((".gz", ".br")) or os.path.relpath(path, SITE).startswith("fonts"):
                continue
            total += os.path.getsize(path + ".br" if os.path.exists(path + ".br") else path)
    return total


def driver(profile, fonts_conf=None):
    """A fresh browser; with fonts_conf, one that finds only the fonts that file names."""
    options = webdriver.ChromeOptions()
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--enable-precise-memory-info", "--user-data-dir=" + profile]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.page_load_strategy = "none"
    environment = dict(os.environ, FONTCONFIG_FILE=fonts_conf) if fonts_conf else None
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=environment),
                            options=options)


def load(tmp, name, url, script, fonts_conf):
    """Milliseconds to the page drawn on the simulated line and the bytes it moved, in a fresh
    browser."""
    d = driver(os.path.join(tmp, name), fonts_conf)
    try:
        d.set_script_timeout(60)
        d.execute_cdp_cmd("Network.enable", {})
        d.execute_cdp_cmd("Network.emulateNetworkConditions", LINE)
        d.get(url)
        return d.execute_async_script(script), d.execute_script(TRANSFERRED)
    finally:
        d.quit()


def median(values):
    return sorted(values)[len(values) // 2]


def main():
    tmp = tempfile.mkdtemp(prefix="talveron-measure-")
    site = os.path.join(tmp, "site")
    shutil.copytree(SITE, site)
    with open(os.path.join(site, "five_lines.html"), "w", encoding="utf-8") as f:
        f.write(FIVE_LINES)
    port = free_port()
    server = subprocess.Popen(["/usr/bin/python3", SERVER, "--quiet", "--port", str(port), site],
                              stdout=subprocess.DEVNULL)
    time.sleep(0.5)
    url = f"http://127.0.0.1:{port}/"
    fonts_conf = os.path.join(tmp, "no-ipa-fonts.conf")
    with open(fonts_conf, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>'
                f"<cachedir>{tmp}/fontconfig</cachedir></fontconfig>\n")
    try:
        print(f"site without fonts, as sent: {transfer_size() / 1024:.0f} KB (Brotli)")
        for fonts, conf in [("IPA fonts installed", None), ("no IPA font", fonts_conf)]:
            title, text, sent = [], [], []
            for run in range(RUNS):
                # Alternated: every other run loads the title first.
                order = [("text", TEXT_DRAWN), ("title", TITLE_DRAWN)]
                for page, script in order if run % 2 == 0 else reversed(order):
                    target = url + ("five_lines.html" if page == "text" else "")
                    ms, moved = load(tmp, f"{page}{run}{bool(conf)}", target, script, conf)
                    (text if page == "text" else title).append(ms)
                    if page == "title":
                        sent.append(moved)
            t, r = median(title), median(text)
            print(f"{fonts}, 20 Mbit/s and 40 ms: title {t:.0f} ms, five lines of text {r:.0f} ms"
                  f" ({t / r:.2f} x); first visit to the title moved {median(sent) / 1024:.0f} KB")
        d = driver(os.path.join(tmp, "battle-profile"))
        try:
            d.set_script_timeout(30)
            d.get(url)
            d.execute_async_script(TITLE_DRAWN)
            memory = d.execute_script("return [performance.memory.usedJSHeapSize, HEAPU8.length]")
            turn = battle_turn(d, tmp)
        finally:
            d.quit()
        print(f"memory at the title: JavaScript heap {memory[0] / 2**20:.1f} MB,"
              f" WebAssembly memory {memory[1] / 2**20:.0f} MB")
        print(f"battle turn in the browser (four clicks, drawn): {turn * 1000:.1f} ms")
        native_bench = os.path.join(NATIVE, "talveron-bench")
        if not os.path.exists(native_bench):
            print(f"battle turn native: {native_bench} is not built (make build-all)")
            return
        bench = subprocess.run([native_bench, "--benchmark_filter=BM_BattleTurn$"],
                               capture_output=True, text=True)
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
