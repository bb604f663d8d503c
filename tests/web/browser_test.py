#!/usr/bin/python3
# The browser version played in a headless Chromium by real page events: a new game to the first
# victory (clicks, a pointer drag, key presses), the save downloaded and read by the desktop's
# scenario runner, a reload that continues, a second tab refused, and a save written by the
# desktop's code brought in and downloaded again byte for byte. Then the keyboard as a player
# holds it: a held key that answers no box with its repeats, a purchase a screen reader hears
# with the focus on it, and F1.
#
#   browser_test.py SITE_DIR NATIVE_SCENARIO_RUNNER
#
# Exits 77 (skipped) where Chromium, its driver or selenium is missing.
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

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

    def save_bytes(self):
        return bytes(self.d.execute_script(
            "return Array.from(FS.readFile('/save/tv_data'))"))


ARROW = {37: Keys.ARROW_LEFT, 38: Keys.ARROW_UP, 39: Keys.ARROW_RIGHT, 40: Keys.ARROW_DOWN}
# A held key's code, key code and the text its press types.
HELD_KEYS = {"Enter": ("Enter", 13, "\r"), " ": ("Space", 32, " ")}
NEW_GAME_QUESTION = "新しくキャラクターを作成すると、今までのデータは消えてしまいますがよろしいですか？"


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="talveron-browser-")
        cls.port = free_port()
        cls.server = subprocess.Popen(
            ["/usr/bin/python3", "-m", "http.server", str(cls.port), "--bind", "127.0.0.1",
             "--directory", SITE], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.downloads = os.path.join(cls.tmp, "downloads")
        os.mkdir(cls.downloads)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--window-size=1400,1000",
                     "--user-data-dir=" + os.path.join(cls.tmp, "profile")]:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_experimental_option("prefs", {"download.default_directory": cls.downloads,
                                                  "download.prompt_for_download": False})
        cls.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        cls.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": cls.downloads})
        cls.url = f"http://127.0.0.1:{cls.port}/"
        for _ in range(50):
            try:
                socket.create_connection(("127.0.0.1", cls.port), timeout=0.2).close()
                break
            except OSError:
                time.sleep(0.1)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.terminate()
        cls.server.wait()
        shutil.rmtree(cls.tmp, ignore_errors=True)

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


if __name__ == "__main__":
    for tool in (CHROMIUM, CHROMEDRIVER):
        if not os.path.exists(tool):
            print(f"skipped: {tool} is not installed")
            sys.exit(77)
    unittest.main(argv=sys.argv[:1], verbosity=2)
