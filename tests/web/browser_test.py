#!/usr/bin/python3
# The browser version played in a headless Chromium by real page events: a new game to the first
# victory (clicks, a pointer drag, key presses), the save downloaded and read by the desktop's
# scenario runner, a reload that continues, a second tab refused, and a save written by the
# desktop's code brought in and downloaded again byte for byte. Then the keyboard as a player
# holds it: a held key that answers no box with its repeats, a purchase a screen reader hears
# with the focus on it, and F1. The site as a player's browser finds it: the fonts loaded as the
# slices a page's text uses where the player has no IPA font, the manifest and the service worker
# Chromium's install check asks for, a reload that plays with the server gone, and the game on a
# phone held upright (390 x 844, touch) and at 200 % zoom, with no window out of sight.
#
#   browser_test.py SITE_DIR NATIVE_SCENARIO_RUNNER
#
# Exits 77 (skipped) where Chromium, its driver or selenium is missing.
import gzip
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

from brotli import decompress as brotli_decompress

try:
    from selenium import webdriver
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("skipped: python3-selenium is not installed")
    sys.exit(77)

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                      "web_site", "serve.py")
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
SITE, NATIVE_RUNNER = sys.argv[1], sys.argv[2]
# Clicks on what a click has just brought up are kept apart by more than the double-click time.
CLICK_GAP = 0.55


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run_native(scenario_text, directory):
    """Plays a scenario with the desktop's runner against the tv_data in `directory`."""
    path = os.path.join(directory, "check.scn")
    with open(path, "w", encoding="utf-8") as f:
        f.write(scenario_text)
    return subprocess.run([NATIVE_RUNNER, "--dir", directory, path], capture_output=True,
                          text=True)


class Page:
    def __init__(self, driver):
        self.d = driver
        self.last_click = 0.0

    def wait(self, condition, what, timeout=10):
        try:
            return WebDriverWait(self.d, timeout, poll_frequency=0.05).until(
                lambda d: condition())
        except TimeoutException:
            shown = self.d.execute_script(
                "return [...document.querySelectorAll('[data-screen], [role=alertdialog]')]"
                ".map(e => e.dataset.screen || e.textContent).join(' | ')")
            raise AssertionError(f"timed out waiting for {what}; the page shows: {shown}")

    def idle(self):
        self.wait(lambda: self.d.execute_script("return document.body.dataset.busy === 'false'"),
                  "the game to finish the event")

    def screen(self, name):
        return self.wait(lambda: self.d.find_elements(By.CSS_SELECTOR,
                                                      f'[data-screen="{name}"]'),
                         "the window " + name)[0]

    def front(self):
        return self.d.find_element(By.CSS_SELECTOR, ".window.front").get_attribute("data-screen")

    def control(self, name, screen=None):
        scope = f'[data-screen="{screen or self.front()}"] '
        return self.d.find_element(By.CSS_SELECTOR, scope + f'[data-control="{name}"]')

    def caption(self, name):
        return self.control(name).text

    def click(self, name, screen=None):
        self.idle()
        time.sleep(max(0.0, self.last_click + CLICK_GAP - time.monotonic()))
        before = self.events()
        self.control(name, screen).click()
        self.last_click = time.monotonic()
        # The event has ended, or waits for the answer to a box.
        self.wait(lambda: self.events() > before or self.d.find_elements(
            By.CSS_SELECTOR, '[role="alertdialog"]'), f"the game to take the click on {name}")

    def events(self):
        return int(self.d.execute_script("return document.body.dataset.events || '0'"))

    def box(self, text, answer):
        box = self.wait(lambda: self.d.find_elements(By.CSS_SELECTOR, '[role="alertdialog"]'),
                        "the box " + text)[0]
        assert box.find_element(By.TAG_NAME, "p").text == text, box.text
        # A screen reader reads the box's text out as it shows.
        spoken = self.d.find_element(By.ID, "spoken").text
        assert spoken == text, spoken
        time.sleep(max(0.0, self.last_click + CLICK_GAP - time.monotonic()))
        box.find_element(By.CSS_SELECTOR, f'[data-answer="{answer}"]').click()
        self.last_click = time.monotonic()
        self.idle()

    def keys(self, *keys):
        for key in keys:
            self.idle()
            ActionChains(self.d).send_keys(key).perform()
        self.idle()

    def shift_tab(self):
        self.idle()
        ActionChains(self.d).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.idle()

    def hold_key(self, key, repeats):
        """Holds a key down as a keyboard does: its first press, `repeats` repeats, its release."""
        code, key_code, text = HELD_KEYS[key]
        event = {"key": key, "code": code, "windowsVirtualKeyCode": key_code,
                 "nativeVirtualKeyCode": key_code}
        self.d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyDown", "text": text, **event})
        for _ in range(repeats):
            self.d.execute_cdp_cmd("Input.dispatchKeyEvent",
                                   {"type": "keyDown", "text": text, "autoRepeat": True, **event})
        self.d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", **event})

    def focused(self):
        return self.d.switch_to.active_element.get_attribute("data-control")

    def spoken(self):
        return self.d.find_element(By.ID, "spoken").text

    def dice(self, *values, default=None):
        for v in values:
            self.d.execute_script("Module._tv_script_dice(arguments[0], 0)", v)
        if default is not None:
            self.d.execute_script("Module._tv_script_dice(arguments[0], 1)", default)

    def picture(self, name):
        imgs = self.control(name).find_elements(By.TAG_NAME, "img")
        src = imgs[0].get_attribute("src") if imgs else None
        return os.path.basename(src)[:-4] if src else None

    def stored(self):
        self.wait(lambda: self.d.execute_script(
            "return document.body.dataset.saves === undefined ||"
            " document.body.dataset.saves === document.body.dataset.stored"),
            "the save to reach the browser's storage")

    def centre(self, element):
        box = self.d.execute_script("const r = arguments[0].getBoundingClientRect();"
                                    " return [r.left + r.width / 2, r.top + r.height / 2];",
                                    element)
        return {"x": box[0], "y": box[1]}

    def touch(self, kind, point):
        self.d.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [point] if kind != "touchEnd" else []})

    def tap(self, name, screen=None):
        """A finger's tap on a control, as the click() of a mouse."""
        self.idle()
        time.sleep(max(0.0, self.last_click + CLICK_GAP - time.monotonic()))
        before = self.events()
        control = self.control(name, screen)
        assert control.is_displayed(), name + " is not shown"
        point = self.centre(control)
        under = self.d.execute_script(
            "const e = document.elementFromPoint(arguments[0], arguments[1]);"
            " return e && (arguments[2].contains(e) ? '' : e.outerHTML.slice(0, 200));",
            point["x"], point["y"], control)
        assert under == "", f"{name} is under {under}"
        self.touch("touchStart", point)
        self.touch("touchEnd", point)
        self.last_click = time.monotonic()
        self.wait(lambda: self.events() > before or self.d.find_elements(
            By.CSS_SELECTOR, '[role="alertdialog"]'), f"the game to take the tap on {name}")

    def tap_answer(self, answer):
        box = self.wait(lambda: self.d.find_elements(By.CSS_SELECTOR, '[role="alertdialog"]'),
                        "a box")[0]
        self.in_sight(box, "the box")
        time.sleep(max(0.0, self.last_click + CLICK_GAP - time.monotonic()))
        point = self.centre(box.find_element(By.CSS_SELECTOR, f'[data-answer="{answer}"]'))
        self.touch("touchStart", point)
        self.touch("touchEnd", point)
        self.last_click = time.monotonic()
        self.idle()

    def touch_drag(self, source, target):
        start, end = self.centre(self.control(source)), self.centre(self.control(target))
        self.touch("touchStart", start)
        for step in range(1, 11):
            self.touch("touchMove", {"x": start["x"] + (end["x"] - start["x"]) * step / 10,
                                     "y": start["y"] + (end["y"] - start["y"]) * step / 10})
        self.touch("touchEnd", end)
        self.idle()

    def in_sight(self, element, what):
        """The element lies wholly inside the viewport."""
        left, top, right, bottom, width, height = self.d.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right,"
            " r.bottom, innerWidth, innerHeight];", element)
        assert left >= 0 and top >= 0 and right <= width + 0.5 and bottom <= height + 0.5, (
            f"{what} at {left:.0f},{top:.0f}-{right:.0f},{bottom:.0f} in {width} x {height}")

    def all_in_sight(self):
        """Every window in sight, and the page no larger than the viewport: nothing to pan to."""
        for win in self.d.find_elements(By.CSS_SELECTOR, "[data-screen]"):
            self.in_sight(win, "the window " + win.get_attribute("data-screen"))
        overflow = self.d.execute_script(
            "const e = document.scrollingElement; return [e.scrollWidth - innerWidth,"
            " e.scrollHeight - innerHeight];")
        assert overflow[0] <= 0 and overflow[1] <= 0, f"the page pans by {overflow}"

    def save_bytes(self):
        return bytes(self.d.execute_script(
            "return Array.from(FS.readFile('/save/tv_data'))"))


def chromium(profile, downloads=None, environment=None):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=1400,1000", "--user-data-dir=" + profile]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    if downloads:
        options.add_experimental_option("prefs", {"download.default_directory": downloads,
                                                  "download.prompt_for_download": False})
    return webdriver.Chrome(service=Service(CHROMEDRIVER, env=environment), options=options)


ARROW = {37: Keys.ARROW_LEFT, 38: Keys.ARROW_UP, 39: Keys.ARROW_RIGHT, 40: Keys.ARROW_DOWN}
# A held key's code, key code and the text its press types.
HELD_KEYS = {"Enter": ("Enter", 13, "\r"), " ": ("Space", 32, " ")}
OUR_FONTS = {"TALVERON Mincho", "TALVERON PGothic"}
NEW_GAME_QUESTION = "新しくキャラクターを作成すると、今までのデータは消えてしまいますがよろしいですか？"


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="talveron-browser-")
        # A copy of the site, which the update test changes.
        cls.site = os.path.join(cls.tmp, "site")
        shutil.copytree(SITE, cls.site)
        cls.port = free_port()
        cls.start_server()
        cls.downloads = os.path.join(cls.tmp, "downloads")
        os.mkdir(cls.downloads)
        cls.driver = chromium(os.path.join(cls.tmp, "profile"), cls.downloads)
        cls.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": cls.downloads})
        cls.url = f"http://127.0.0.1:{cls.port}/"

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.stop_server()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    @classmethod
    def start_server(cls):
        """The site's own server, which sends the precompressed files."""
        cls.server = subprocess.Popen(
            ["/usr/bin/python3", SERVER, "--quiet", "--port", str(cls.port), cls.site],
            stdout=subprocess.DEVNULL)
        for _ in range(50):
            try:
                socket.create_connection(("127.0.0.1", cls.port), timeout=0.2).close()
                return
            except OSError:
                time.sleep(0.1)
        raise AssertionError("the site's server did not start")

    @classmethod
    def stop_server(cls):
        cls.server.terminate()
        cls.server.wait()

    def download(self, page):
        for f in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, f))
        self.driver.find_element(By.ID, "export-save").click()
        target = os.path.join(self.downloads, "tv_data")
        page.wait(lambda: os.path.exists(target) and os.path.getsize(target) > 0,
                  "the downloaded save")
        time.sleep(0.2)
        with open(target, "rb") as f:
            return f.read()

    def test_a_new_game_to_the_first_victory_then_saves_across_reload_and_desktop(self):
        d = self.driver
        d.get(self.url)
        page = Page(d)
        page.screen("タイトル")
        page.idle()
        self.assertEqual(page.control("ボタンnewgame").get_attribute("aria-label"), "新しいゲーム")

        # A new hero from the questionnaire: the game asks before anything is made.
        page.click("ボタンnewgame")
        page.box(NEW_GAME_QUESTION, "はい")
        page.screen("キャラクター作成")
        page.click("右")
        page.click("右")
        self.assertEqual(page.caption("キャラクターナンバー"), "3")
        for name, text in [("名前", "カイト"), ("月", "7"), ("日", "21")]:
            box = page.control(name)
            box.send_keys(Keys.CONTROL, "a")
            box.send_keys(text)
            page.idle()
            self.assertEqual(box.get_attribute("value"), text)
        page.click("裕福")
        page.click("貯蓄")
        # The options show the answers the hero gets, not the ones the page started with.
        def chosen(name):
            return page.control(name).find_element(By.TAG_NAME, "input").is_selected()
        self.assertEqual([chosen(n) for n in ["支配", "裕福", "鍛錬", "貯蓄"]],
                         [False, True, False, True])
        page.click("決定")
        page.box("正常に保存されました", "OK")

        # The opening's four pages lead to the village, and the village to the cave.
        page.screen("オープニング")
        for n in range(1, 5):
            page.click(f"next{n}")
        page.screen("呪紋師の集落")
        self.assertEqual(page.caption("名前"), "カイト")
        page.click("Image7")
        page.screen("精霊の洞窟")
        page.idle()
        self.assertEqual(page.caption("階数label"), "地下 1 階")
        # A screen reader hears where the hero stands, and then each coordinate a step changes.
        spoken = d.find_element(By.ID, "spoken")
        self.assertEqual(spoken.text, "地下 1 階\nX = 0\nY = 0")

        # Walking with the cursor keys, no control focused: a pack of slimes on the 18th step.
        page.dice(default=2)
        page.keys(*[ARROW[k] for k in [40, 40, 40, 39, 39, 40, 40, 40] + [39] * 8 + [40]])
        page.dice(1)
        page.keys(Keys.ARROW_DOWN)
        self.assertEqual(page.caption("メッセージ1"), "モンスターと遭遇した！")
        self.assertEqual(spoken.text, page.caption("縦座標label") + "\nモンスターと遭遇した！")
        page.dice(4)
        page.click("決定ボタン")
        page.screen("戦闘")
        page.idle()
        self.assertEqual(page.caption("メッセージ1"), "スライムが現れた")
        # A screen reader reads out the lines the battle opens with, in reading order.
        lines = [page.caption(f"メッセージ{n}") for n in range(1, 5)]
        self.assertEqual(spoken.text, "\n".join(line for line in lines if line))
        # The battle opens with the focus on the plain attack.
        self.assertEqual(page.focused(), "普通攻撃")

        # A skill icon dragged with the pointer, another held with Space and put down with 2.
        ActionChains(d).click_and_hold(page.control("剣")).move_by_offset(10, 10).move_to_element(
            page.control("Image1")).release().perform()
        page.idle()
        self.assertEqual(page.picture("Image1"), "icon_sword")
        ActionChains(d).click(page.control("火")).perform()
        page.last_click = time.monotonic()
        page.keys(" ")
        # The held icon is marked, and pressed for a screen reader, until it is put down.
        fire = page.control("火")
        self.assertIn("held", fire.get_attribute("class").split())
        self.assertEqual(fire.get_attribute("aria-pressed"), "true")
        page.keys("2")
        self.assertEqual(page.picture("Image2"), "icon_fire")
        self.assertEqual(page.picture("Image3"), None)
        self.assertNotIn("held", fire.get_attribute("class").split())
        self.assertEqual(fire.get_attribute("aria-pressed"), "false")
        # A screen reader's press picks an icon up as Space does, and Escape puts it back.
        water = page.control("水")
        d.execute_script("arguments[0].click()", water)
        page.idle()
        self.assertEqual(water.get_attribute("aria-pressed"), "true")
        page.keys(Keys.ESCAPE)
        self.assertEqual(water.get_attribute("aria-pressed"), "false")

        # Three plain attacks, as the scenario of the whole episode plays them; the first by keys.
        # Tab goes on row by row, through the drop areas, and round to the plain attack.
        self.assertEqual(page.focused(), "火")
        tabbed = []
        for _ in range(7):
            page.keys(Keys.TAB)
            tabbed.append(page.focused())
        self.assertEqual(tabbed, ["水", "風", "土", "Image1", "Image2", "Image3", "普通攻撃"])
        page.shift_tab()
        self.assertEqual(page.focused(), "Image3")
        page.keys(Keys.TAB, Keys.ENTER)
        self.assertEqual(page.picture("Image1"), None)
        self.assertEqual(page.caption("メッセージ1"), "攻撃対象を選択してください")
        self.assertEqual(spoken.text, "攻撃対象を選択してください")
        # The attack is greyed while a target is chosen: the focus goes on to the first target.
        self.assertEqual(page.focused(), "ボタン1")
        page.dice(3)
        page.keys(Keys.ENTER)
        self.assertEqual(page.caption("メッセージ2"), "スライムに16ダメージを与えた")
        # The lines of the hero's attack are read out together, in reading order.
        self.assertEqual(spoken.text.split("\n")[:2],
                         [page.caption("メッセージ1"), "スライムに16ダメージを与えた"])
        page.dice(6, 5, 3, 5)
        page.click("防御へ")
        self.assertEqual(page.caption("現在HP表示"), "22")
        page.click("防御終了")
        page.click("普通攻撃")
        page.dice(1)
        page.click("ボタン2")
        self.assertEqual(page.caption("メッセージ3"), "スライムは死んだ・・・")
        page.dice(1, 1)
        page.click("防御へ")
        page.click("防御終了")
        page.click("普通攻撃")
        page.dice(2)
        page.click("ボタン3")
        self.assertFalse(page.control("モンスター画像3").is_displayed())
        page.click("戦闘終了ボタン")
        self.assertEqual(page.caption("メッセージ1"), "モンスターは全滅した・・・")
        self.assertEqual(page.caption("メッセージ2"), "カイトは3ゴールドを得た")
        page.click("戦闘終了ボタン2")
        page.screen("精霊の洞窟")
        page.idle()
        self.assertEqual(page.caption("横座標label"), "X = 10")

        # The downloaded save is the browser's byte for byte, and the desktop reads it.
        page.stored()
        saved = self.download(page)
        self.assertEqual(saved, page.save_bytes())
        desktop_dir = os.path.join(self.tmp, "desktop")
        os.mkdir(desktop_dir)
        with open(os.path.join(desktop_dir, "tv_data"), "wb") as f:
            f.write(saved)
        result = run_native("start\nclick ボタンcontinue\nexpect screen 精霊の洞窟\n"
                            'expect caption 横座標label "X = 10"\nexpect file gold 203\n'
                            'expect file exp 3\nexpect file-name "カイト"\n', desktop_dir)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

        # A reload keeps the game; Continue, reached with Tab and pressed with Enter, resumes it.
        d.refresh()
        page = Page(d)
        page.screen("タイトル")
        page.idle()
        # The title opens with the focus on New Game; one Tab goes on to Continue.
        self.assertEqual(page.focused(), "ボタンnewgame")
        page.keys(Keys.TAB)
        self.assertEqual(page.focused(), "ボタンcontinue")
        page.keys(Keys.ENTER)
        page.screen("精霊の洞窟")
        page.idle()
        self.assertEqual(page.caption("横座標label"), "X = 10")
        self.assertEqual(page.caption("名前"), "カイト")

        # A second tab on the same save is refused and shows no screen.
        first = d.current_window_handle
        d.switch_to.new_window("tab")
        d.get(self.url)
        refusal = page.wait(lambda: d.find_elements(By.CSS_SELECTOR, '[role="alertdialog"]'),
                            "the refusal")[0]
        self.assertEqual(refusal.find_element(By.TAG_NAME, "p").text,
                         "このフォルダーではすでにゲームが起動しています。")
        self.assertFalse(d.find_elements(By.CSS_SELECTOR, "[data-screen]"))
        d.close()
        d.switch_to.window(first)

        # A save written by the desktop's code comes in byte for byte and goes out the same.
        other_dir = os.path.join(self.tmp, "other")
        os.mkdir(other_dir)
        result = run_native('file set gold=4321 level=7 location=2 floor=1 posX=10 posY=8\n'
                            'file name "ｱﾚﾝ①"\n', other_dir)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        with open(os.path.join(other_dir, "tv_data"), "rb") as f:
            desktop_bytes = f.read()
        page.idle()
        d.find_element(By.ID, "import-file").send_keys(os.path.join(other_dir, "tv_data"))
        # A game is open: the page asks before the file replaces it.
        page.box("セーブデータを読み込むと、今のゲームは終わり、今までのデータは消えてしまいますが"
                 "よろしいですか？", "はい")
        page.screen("タイトル")
        page.stored()
        self.assertEqual(self.download(page), desktop_bytes)
        page.click("ボタンcontinue")
        page.screen("精霊の洞窟")
        page.idle()
        self.assertEqual(page.caption("名前"), "ｱﾚﾝ①")
        self.assertEqual(page.caption("レベル"), "7")

        # A file the game cannot read is refused and changes nothing.
        broken = os.path.join(self.tmp, "broken")
        with open(broken, "wb") as f:
            f.write(b"not a save\r\n")
        d.find_element(By.ID, "import-file").send_keys(broken)
        page.box("セーブデータを読み込めませんでした。", "OK")
        self.assertEqual(page.save_bytes(), desktop_bytes)

    def test_keys_held_bought_with_and_for_help(self):
        d = self.driver
        saved_dir = os.path.join(self.tmp, "keys")
        os.mkdir(saved_dir)
        # A name longer than a new hero's may be, as an older save can hold.
        long_name = "カイトアレンミナミ"
        result = run_native(f'file set gold=500 location=1 potionA=5\nfile name "{long_name}"\n',
                            saved_dir)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        d.get(self.url)
        page = Page(d)
        page.screen("タイトル")
        page.idle()
        d.find_element(By.ID, "import-file").send_keys(os.path.join(saved_dir, "tv_data"))
        page.stored()
        page.idle()

        # New Game held down asks once: the repeats of Enter, and of Space, answer nothing, and
        # Space let go on the box's はい does not press it.
        d.execute_script("window.boxesShown = 0; new MutationObserver((changes) => {"
                         " for (const c of changes) for (const n of c.addedNodes)"
                         "  if (n.classList && n.classList.contains('veil')) window.boxesShown += 1;"
                         "}).observe(document.body, {childList: true});")
        for key in ["Enter", " "]:
            self.assertEqual(page.focused(), "ボタンnewgame")
            page.hold_key(key, 5)
            boxes = d.find_elements(By.CSS_SELECTOR, '[role="alertdialog"]')
            self.assertEqual(len(boxes), 1, key)
            page.box(NEW_GAME_QUESTION, "いいえ")
            self.assertEqual(page.front(), "タイトル")
            self.assertEqual(d.execute_script("return window.boxesShown"), 1, key)
            d.execute_script("window.boxesShown = 0")

        # In the shop the focus starts on the first potion; Enter held down buys one, and a screen
        # reader hears the potion's new count from the control that keeps the focus.
        page.click("ボタンcontinue")
        page.screen("呪紋師の集落")
        # The village draws the long name cut, and keeps it whole for its tip and a screen reader.
        name = page.control("名前")
        self.assertEqual(name.text, long_name[:7] + "…")
        self.assertEqual(name.get_attribute("title"), long_name)
        self.assertEqual(name.get_attribute("aria-label"), long_name)
        page.click("Image5")
        self.assertEqual(page.focused(), "薬A")
        page.hold_key("Enter", 5)
        page.idle()
        self.assertEqual(page.caption("薬A個数"), "6")
        self.assertEqual(page.focused(), "薬A")
        self.assertEqual(page.spoken(), "回復薬（小）、6個、１０Ｇ")
        self.assertEqual(page.control("薬A").get_attribute("aria-label"), page.spoken())

        # F1 is the game's, not the browser's: the how-to-play page opens beside the village
        # with its first topic read out; Escape closes it and the focus is back on the potion.
        d.execute_script("document.addEventListener('keydown', (event) => {"
                         " if (event.key === 'F1') window.f1Taken = event.defaultPrevented; });")
        page.keys(Keys.F1)
        self.assertTrue(d.execute_script("return window.f1Taken"))
        self.assertEqual(page.front(), "遊び方")
        self.assertEqual(page.focused(), "操作")
        self.assertEqual(page.spoken(), page.caption("本文"))
        page.keys(Keys.ESCAPE)
        self.assertFalse(d.find_elements(By.CSS_SELECTOR, '[data-screen="遊び方"]'))
        self.assertEqual(page.front(), "呪紋師の集落")
        self.assertEqual(page.focused(), "薬A")

    def test_fonts_arrive_as_the_slices_a_page_uses_where_the_player_has_none(self):
        # A browser that finds no IPA font on the system: only DejaVu.
        fonts_conf = os.path.join(self.tmp, "fonts.conf")
        with open(fonts_conf, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>'
                    f"<cachedir>{self.tmp}/fontconfig</cachedir></fontconfig>\n")
        d = chromium(os.path.join(self.tmp, "no-fonts"),
                     environment=dict(os.environ, FONTCONFIG_FILE=fonts_conf))
        try:
            d.get(self.url)
            page = Page(d)
            page.screen("タイトル")
            page.idle()
            # The title loads the first slice of each face, the one its text is in, and no other.
            self.assertEqual([name.split(".")[0] for name in self.slices_loaded(d)],
                             ["tvmincho-00", "tvpgothic-00"])
            # Every text of the page is drawn in the game's fonts: the windows', the bar's, the
            # boxes'.
            self.assertEqual(self.fonts_drawn(d), OUR_FONTS)
            page.click("ボタンnewgame")
            self.assertEqual(self.fonts_drawn(d, '[role="alertdialog"] *'), {"TALVERON PGothic"})
            page.box(NEW_GAME_QUESTION, "いいえ")
            # The how-to-play page's text is the game's own: its slices are among those the site
            # keeps for offline play, and none of the slices of the rarer characters.
            page.click("遊び方")
            page.screen("遊び方")
            page.idle()
            loaded = self.slices_loaded(d)
            self.assertGreater(len(loaded), 2)
            kept = d.execute_async_script(
                "fetch('sw.js').then(r => r.text()).then(arguments[0])")
            for name in loaded:
                self.assertIn(f'"fonts/{name}"', kept)
            self.assertLessEqual(self.fonts_drawn(d), OUR_FONTS)
        finally:
            d.quit()

    @staticmethod
    def slices_loaded(d):
        d.execute_async_script("document.fonts.ready.then(arguments[0])")
        return sorted({os.path.basename(name) for name in d.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)"
            ".filter(n => n.includes('/fonts/'))")})

    @staticmethod
    def fonts_drawn(d, selector="[data-screen] *, .bar *"):
        """The fonts the browser drew the texts of the elements with."""
        d.execute_async_script("document.fonts.ready.then(arguments[0])")
        d.execute_cdp_cmd("DOM.enable", {})
        d.execute_cdp_cmd("CSS.enable", {})
        root = d.execute_cdp_cmd("DOM.getDocument", {"depth": -1})["root"]["nodeId"]
        nodes = d.execute_cdp_cmd("DOM.querySelectorAll",
                                  {"nodeId": root, "selector": selector})["nodeIds"]
        return {font["familyName"] for node in nodes for font in d.execute_cdp_cmd(
            "CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]}

    def test_fonts_are_derived_under_their_own_names_with_their_licence(self):
        from fontTools.ttLib import TTFont
        fonts = os.path.join(SITE, "fonts")
        slices = [n for n in os.listdir(fonts) if n.endswith(".woff2")]
        # Only the two faces the screens use, as WOFF2 slices; no name of the original.
        self.assertEqual({n.split("-")[0] for n in slices}, {"tvmincho", "tvpgothic"})
        self.assertFalse([n for n in os.listdir(fonts) if "ipa" in n.lower()])
        with open(os.path.join(SITE, "fonts.css"), encoding="utf-8") as f:
            css = f.read()
        self.assertEqual(set(re.findall(r'font-family: "([^"]+)"', css)),
                         {"ＭＳ 明朝", "ＭＳ Ｐゴシック"})
        self.assertEqual(css.count("font-display: swap"), len(slices))
        for face in ["tvmincho-00", "tvpgothic-00"]:
            font = TTFont(os.path.join(fonts, next(n for n in slices if n.startswith(face))))
            for record in font["name"].names:
                if record.nameID in (1, 3, 4, 6, 16, 17):
                    self.assertNotIn("IPA", record.toUnicode(), face)
        with open(os.path.join(fonts, "LICENSE"), encoding="utf-8") as f:
            self.assertIn("IPA Font License Agreement v1.0", f.read())
        self.assertTrue(os.path.exists(os.path.join(fonts, "README.txt")))

    def test_server_sends_the_precompressed_files(self):
        for accept, encoding in [("br, gzip", "br"), ("gzip", "gzip"), ("identity", None),
                                 ("br;q=0, gzip", "gzip")]:
            request = urllib.request.Request(self.url + "talveron.wasm",
                                             headers={"Accept-Encoding": accept})
            with urllib.request.urlopen(request) as response:
                self.assertEqual(response.headers["Content-Encoding"], encoding, accept)
                self.assertEqual(response.headers["Content-Type"], "application/wasm")
                self.assertEqual(response.headers["Cache-Control"], "no-cache")
                self.assertIn("Accept-Encoding", response.headers["Vary"])
                body = response.read()
            plain = {"br": brotli_decompress, "gzip": gzip.decompress, None: bytes}[encoding]
            with open(os.path.join(SITE, "talveron.wasm"), "rb") as f:
                self.assertEqual(plain(body), f.read(), accept)
        # A font slice never changes under its name; anything outside the site is not there.
        with open(os.path.join(SITE, "fonts.css"), encoding="utf-8") as f:
            slice_name = re.search(r'url\("(fonts/[^"]+)"\)', f.read()).group(1)
        with urllib.request.urlopen(self.url + slice_name) as response:
            self.assertIn("immutable", response.headers["Cache-Control"])
            self.assertEqual(response.headers["Content-Type"], "font/woff2")
        with self.assertRaises(urllib.error.HTTPError):
            urllib.request.urlopen(self.url + "..%2F..%2Fetc%2Fpasswd")

    def test_installable_and_plays_offline(self):
        d = self.driver
        village_dir = os.path.join(self.tmp, "offline")
        os.mkdir(village_dir)
        result = run_native('file set gold=500 location=1\nfile name "カイト"\n', village_dir)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        d.get(self.url)
        page = Page(d)
        page.screen("タイトル")
        page.idle()
        # The loading sign is gone once the game shows.
        self.assertFalse(d.find_element(By.ID, "loading").is_displayed())
        # The service worker runs the page once it has kept the site.
        page.wait(lambda: d.execute_script("return Boolean(navigator.serviceWorker.controller)"),
                  "the service worker", timeout=30)
        # Chromium's own install check finds the manifest and everything it asks for.
        self.assertEqual(d.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        manifest = d.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        data = json.loads(manifest["data"])
        self.assertEqual((data["lang"], data["display"]), ("ja", "standalone"))
        d.find_element(By.ID, "import-file").send_keys(os.path.join(village_dir, "tv_data"))
        page.stored()
        page.idle()

        # With the server gone, a reload opens the game and plays it from the kept site.
        self.stop_server()
        try:
            d.refresh()
            page = Page(d)
            page.screen("タイトル")
            page.idle()
            page.click("ボタンcontinue")
            page.screen("呪紋師の集落")
            page.idle()
            self.assertEqual(page.caption("名前"), "カイト")
            page.click("Image5")
            self.assertEqual(page.focused(), "薬A")
            self.assertTrue(d.execute_script(
                "return [...document.querySelectorAll('img[src]')]"
                ".every(i => i.complete && i.naturalWidth > 0)"))
        finally:
            self.start_server()

    def test_phone_held_upright_and_200_percent_zoom_show_every_window(self):
        d = self.driver
        try:
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
            d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                              {"enabled": True, "maxTouchPoints": 5})
            battle_dir = os.path.join(self.tmp, "phone")
            os.mkdir(battle_dir)
            result = run_native("file set hp=30 maxHp=30 location=2 floor=1 posX=10 posY=8\n",
                                battle_dir)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            d.get(self.url)
            page = Page(d)
            page.screen("タイトル")
            page.idle()
            page.all_in_sight()
            # The how-to-play page opens beside the title: both fit, one above the other.
            page.tap("遊び方")
            page.screen("遊び方")
            page.all_in_sight()
            page.keys(Keys.ESCAPE)
            page.tap("ボタンnewgame", "タイトル")
            page.tap_answer("いいえ")
            d.find_element(By.ID, "import-file").send_keys(os.path.join(battle_dir, "tv_data"))
            page.stored()
            page.idle()
            page.tap("ボタンcontinue")
            page.screen("精霊の洞窟")
            page.idle()
            page.all_in_sight()
            page.dice(default=1)
            page.keys(Keys.ARROW_DOWN)
            page.tap("決定ボタン")
            page.screen("戦闘")
            page.idle()
            page.all_in_sight()
            # A skill icon dragged by a finger, and an attack by taps.
            page.touch_drag("剣", "Image1")
            self.assertEqual(page.picture("Image1"), "icon_sword")
            page.tap("普通攻撃")
            self.assertEqual(page.caption("メッセージ1"), "攻撃対象を選択してください")
            page.tap("ボタン2")
            self.assertIn("ダメージ", page.caption("メッセージ2"))
            page.all_in_sight()

            # At 200 % zoom on a 1280 x 1024 screen the page has 640 x 512 to show it in.
            d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 640, "height": 512, "deviceScaleFactor": 2, "mobile": False})
            page.wait(lambda: float(d.execute_script("return document.body.dataset.scale")) < 1,
                      "the windows to fit again")
            page.all_in_sight()
            page.keys(Keys.F1)
            page.screen("遊び方")
            page.all_in_sight()
            page.keys(Keys.ESCAPE)
        finally:
            d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        # On a large screen the windows keep their own size, centred.
        page.wait(lambda: d.execute_script("return document.body.dataset.scale") == "1",
                  "the windows at their own size")
        left, right = d.execute_script(
            "const r = document.querySelector('.window').getBoundingClientRect();"
            " return [r.left, innerWidth - r.right];")
        self.assertLessEqual(abs(left - right), 20)

    def test_updates_to_a_new_version_when_asked(self):
        d = self.driver
        d.get(self.url)
        page = Page(d)
        page.screen("タイトル")
        page.wait(lambda: d.execute_script("return Boolean(navigator.serviceWorker.controller)"),
                  "the service worker", timeout=30)
        # A new version of the site: a changed style sheet, and the version it makes.
        sw = os.path.join(self.site, "sw.js")
        with open(sw, encoding="utf-8") as f:
            worker = f.read()
        version = re.search(r'const VERSION = "(\w+)";', worker).group(1)
        with open(sw, "w", encoding="utf-8") as f:
            f.write(worker.replace(version, "next"))
        for suffix in [".gz", ".br"]:
            os.remove(sw + suffix)
        with open(os.path.join(self.site, "page.css"), "a", encoding="utf-8") as f:
            f.write("/* next */\n")
        for suffix in [".gz", ".br"]:
            os.remove(os.path.join(self.site, "page.css" + suffix))
        style = "return fetch('page.css').then(r => r.text()).then(t => t.includes('next'))"

        # The page that runs keeps its version whole; the bar says a new one is there.
        d.refresh()
        page = Page(d)
        page.screen("タイトル")
        notice = page.wait(lambda: [e for e in d.find_elements(By.ID, "update")
                                    if e.is_displayed()], "the new version's notice", 30)[0]
        self.assertFalse(d.execute_script(style))
        # Asked, the page reloads into the new version, and the old one is dropped.
        d.execute_script("window.oldPage = true")
        notice.find_element(By.TAG_NAME, "button").click()
        page.wait(lambda: d.execute_script("return !window.oldPage"), "the reload", 30)
        page = Page(d)
        page.screen("タイトル")
        self.assertTrue(d.execute_script(style))
        self.assertEqual(d.execute_async_script("caches.keys().then(arguments[0])"),
                         ["talveron-next"])


if __name__ == "__main__":
    for tool in (CHROMIUM, CHROMEDRIVER):
        if not os.path.exists(tool):
            print(f"skipped: {tool} is not installed")
            sys.exit(77)
    unittest.main(argv=sys.argv[:1], verbosity=2)
