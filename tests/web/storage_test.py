#!/usr/bin/python3
# The browser version's storage and save files in a headless Chromium, with the browser's
# IndexedDB broken from the test: no storage at all, storage refused or blocked, writes that fail
# with a quota error, abort with no error or never answer, and a record under the save's name
# that is not a file. Then the files a player brings in: one longer than a save may be, one while
# a game is open, one whose reading ends while a box is open. And the ways back into the game
# after EXIT and after a second tab was refused.
#
#   storage_test.py SITE_DIR NATIVE_SCENARIO_RUNNER
#
# Exits 77 (skipped) where Chromium, its driver or selenium is missing.
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import (CHROMEDRIVER, CHROMIUM, NEW_GAME_QUESTION, SERVER,  # noqa: E402
                          SITE, Page, chromium, free_port, run_native)
from selenium.webdriver.common.by import By  # noqa: E402

NO_STORAGE = ("このブラウザーではセーブデータを保存できません（サイトのデータが使えない設定です）。"
              "このまま遊べますが、ページを閉じるとセーブデータは消えてしまいます。")
SAVE_FAILED = "セーブデータを書き込めませんでした。"
LOAD_FAILED = "セーブデータを読み込めませんでした。"
SAVED = "正常に保存されました"
UNUSABLE = ("ブラウザーに保存されているセーブデータがファイルではないため、読み込みも書き込みもでき"
            "ません。保存されているセーブデータを消して、新しく始めますか？（いいえを選ぶと、このまま"
            "遊べますが、ページを閉じるとセーブデータは消えてしまいます。）")
REPLACE_GAME = ("セーブデータを読み込むと、今のゲームは終わり、今までのデータは消えてしまいますがよろし"
                "いですか？")
ALREADY_RUNNING = "このフォルダーではすでにゲームが起動しています。"
SAVE_FILE_LIMIT = 1 << 20

# The browser's storage as a broken browser or a player's settings leave it, from the page's
# first line on.
NO_INDEXED_DB = "Object.defineProperty(window, 'indexedDB', {value: undefined});"
STORAGE_BLOCKED = """
IDBFactory.prototype.open = function () {
  throw new DOMException('The user denied permission to access the database.', 'SecurityError');
};
LockManager.prototype.request = function () {
  return Promise.reject(new DOMException('Access denied', 'SecurityError'));
};"""
OPEN_REFUSED = """
IDBFactory.prototype.open = function () {
  const request = {};
  setTimeout(() => {
    Object.defineProperty(request, 'error', {value: new DOMException('denied', 'UnknownError')});
    request.onerror && request.onerror();
  }, 0);
  return request;
};"""
# Writes that fail once the game has started.
QUOTA_EXCEEDED = """
IDBObjectStore.prototype.put = function () {
  throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
};"""
ABORTED_WITH_NO_ERROR = """
const put = IDBObjectStore.prototype.put;
IDBObjectStore.prototype.put = function (...args) {
  const request = put.apply(this, args);
  this.transaction.abort();
  return request;
};"""
NEVER_ANSWERS = """
IDBDatabase.prototype.transaction = function () {
  return {objectStore: () => ({put: () => ({}), get: () => ({})})};
};"""


class StorageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="talveron-storage-")
        cls.port = free_port()
        cls.server = subprocess.Popen(
            ["/usr/bin/python3", SERVER, "--quiet", "--port", str(cls.port), SITE],
            stdout=subprocess.DEVNULL)
        cls.url = f"http://127.0.0.1:{cls.port}/"
        time.sleep(0.5)

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def setUp(self):
        profile = tempfile.mkdtemp(dir=self.tmp)
        self.d = chromium(profile)
        self.page = Page(self.d)

    def tearDown(self):
        self.d.quit()

    def before_the_page(self, script):
        """Runs the script first in every page the browser loads from now on."""
        self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def open_title(self):
        self.d.get(self.url)
        self.page.screen("タイトル")
        self.page.idle()

    def ended_page(self):
        return self.page.wait(lambda: self.d.find_elements(By.CSS_SELECTOR, "#desktop .onward"),
                              "the page with the way back")[0]

    def note(self):
        return self.d.find_element(By.CSS_SELECTOR, "#desktop .ended").text

    def a_saved_file(self, name, **fields):
        directory = os.path.join(self.tmp, name)
        os.mkdir(directory)
        values = " ".join(f"{k}={v}" for k, v in fields.items())
        result = run_native(f"file set {values}\nfile name \"ミナミ\"\n", directory)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        path = os.path.join(directory, "tv_data")
        with open(path, "rb") as f:
            return path, f.read()

    def bring_in(self, path):
        self.d.find_element(By.ID, "import-file").send_keys(path)

    def make_hero(self):
        """A new hero from the title: the game writes the save and says so."""
        page = self.page
        page.click("ボタンnewgame")
        page.box(NEW_GAME_QUESTION, "はい")
        page.screen("キャラクター作成")
        page.click("決定")

    def test_storage_missing_refused_or_blocked_says_so_and_the_game_plays(self):
        for name, script in [("no IndexedDB", NO_INDEXED_DB), ("site data blocked", STORAGE_BLOCKED),
                             ("IndexedDB refused", OPEN_REFUSED)]:
            with self.subTest(name):
                self.d.quit()
                self.setUp()
                self.before_the_page(script)
                self.open_title()
                self.page.box(NO_STORAGE, "OK")
                self.make_hero()
                self.page.box(SAVED, "OK")
                self.page.screen("オープニング")
                self.page.stored()

    def test_a_failed_write_ends_the_game_with_the_failure_box_and_never_hangs(self):
        for name, script in [("quota", QUOTA_EXCEEDED), ("aborted", ABORTED_WITH_NO_ERROR),
                             ("no answer", NEVER_ANSWERS)]:
            with self.subTest(name):
                self.d.quit()
                self.setUp()
                self.open_title()
                self.d.execute_script(script)
                self.make_hero()
                # The game's own word on the save is not the last: the failure follows it.
                self.page.box(SAVED, "OK")
                box = self.page.wait(
                    lambda: self.d.find_elements(By.CSS_SELECTOR, '[role="alertdialog"]'),
                    "the failure box", timeout=20)[0]
                self.assertEqual(box.find_element(By.TAG_NAME, "p").text, SAVE_FAILED)
                self.page.box(SAVE_FAILED, "OK")
                again = self.ended_page()
                self.assertFalse(self.d.find_elements(By.CSS_SELECTOR, "[data-screen]"))
                self.assertEqual(self.d.execute_script("return document.body.dataset.busy"),
                                 "false")
                # The save held by the page can still be taken away, and the game played again.
                self.assertTrue(self.d.find_element(By.ID, "export-save").is_enabled())
                again.click()
                self.page.screen("タイトル")

    def test_storage_asked_to_persist_and_a_save_kept_across_a_reload(self):
        self.before_the_page("window.persistAsked = 0; StorageManager.prototype.persist ="
                             " function () { window.persistAsked += 1; return"
                             " Promise.resolve(true); };")
        self.open_title()
        self.assertEqual(self.d.execute_script("return window.persistAsked"), 1)
        self.make_hero()
        self.page.box(SAVED, "OK")
        self.page.stored()
        saved = self.page.save_bytes()
        self.open_title()
        self.assertEqual(self.page.save_bytes(), saved)

    def test_a_stored_record_that_is_not_a_file_is_cleared_after_a_question(self):
        self.open_title()
        # A folder's record where the save's file should be.
        self.d.execute_script("""
            const open = indexedDB.open('/save', 21);
            open.onsuccess = () => open.result.transaction('FILE_DATA', 'readwrite')
                .objectStore('FILE_DATA')
                .put({timestamp: new Date(), mode: 0o40777}, '/save/tv_data');""")
        time.sleep(0.5)
        for answer in ["いいえ", "はい"]:
            with self.subTest(answer):
                self.d.get(self.url)
                self.page.box(UNUSABLE, answer)
                self.page.screen("タイトル")
                self.page.idle()
        # Cleared: a save is written and read back after a reload.
        self.make_hero()
        self.page.box(SAVED, "OK")
        self.page.stored()
        saved = self.page.save_bytes()
        self.open_title()
        self.assertFalse(self.d.find_elements(By.CSS_SELECTOR, '[role="alertdialog"]'))
        self.assertEqual(self.page.save_bytes(), saved)

    def test_a_file_longer_than_a_save_is_refused_unread(self):
        self.open_title()
        self.make_hero()
        self.page.box(SAVED, "OK")
        self.page.stored()
        saved = self.page.save_bytes()
        # A valid save with a tail that takes it past the bound, read no further than the bound.
        path, good = self.a_saved_file("long", gold=4321, location=2)
        long_path = os.path.join(self.tmp, "long_tv_data")
        with open(long_path, "wb") as f:
            f.write(good + b" " * (2 * SAVE_FILE_LIMIT))
        self.d.execute_script("window.readSizes = []; const read = Blob.prototype.arrayBuffer;"
                              " Blob.prototype.arrayBuffer = function () {"
                              " window.readSizes.push(this.size); return read.call(this); };")
        self.bring_in(long_path)
        self.page.box(LOAD_FAILED, "OK")
        self.assertEqual(self.d.execute_script("return window.readSizes"), [SAVE_FILE_LIMIT + 1])
        self.assertEqual(self.page.save_bytes(), saved)

    def test_a_file_brought_in_while_a_game_is_open_asks_first(self):
        self.open_title()
        self.make_hero()
        self.page.box(SAVED, "OK")
        self.page.screen("オープニング")
        self.page.stored()
        saved = self.page.save_bytes()
        path, other = self.a_saved_file("other", gold=4321, location=2)
        self.bring_in(path)
        self.page.box(REPLACE_GAME, "いいえ")
        self.assertEqual(self.page.front(), "オープニング")
        self.assertEqual(self.page.save_bytes(), saved)
        self.bring_in(path)
        self.page.box(REPLACE_GAME, "はい")
        self.page.screen("タイトル")
        self.page.stored()
        self.assertEqual(self.page.save_bytes(), other)
        # On the title alone, nothing is lost that the player sees: it is taken at once.
        path, third = self.a_saved_file("third", gold=12, location=1)
        self.bring_in(path)
        self.page.stored()
        self.page.wait(lambda: self.page.save_bytes() == third, "the file taken")
        self.assertFalse(self.d.find_elements(By.CSS_SELECTOR, '[role="alertdialog"]'))

    def test_a_file_read_while_a_box_opens_waits_for_the_box(self):
        self.open_title()
        self.make_hero()
        self.page.box(SAVED, "OK")
        self.page.stored()
        self.open_title()
        saved = self.page.save_bytes()
        # The file's reading ends only when the test says, as a large file's would, later.
        self.d.execute_script("const read = Blob.prototype.arrayBuffer;"
                              " Blob.prototype.arrayBuffer = function () { return new Promise("
                              " (done) => { window.finishReading = () => done(read.call(this)); });"
                              " };")
        path, other = self.a_saved_file("race", gold=4321, location=2)
        self.bring_in(path)
        self.page.click("ボタンnewgame")
        self.d.execute_script("window.finishReading()")
        time.sleep(0.3)
        self.assertEqual(self.page.save_bytes(), saved)
        self.page.box(NEW_GAME_QUESTION, "はい")
        # The question answered, a game is open: the file waits for the player's word.
        self.page.screen("キャラクター作成")
        self.page.box(REPLACE_GAME, "いいえ")
        self.assertEqual(self.page.front(), "キャラクター作成")
        self.assertEqual(self.page.save_bytes(), saved)

    def test_exit_and_a_refused_second_tab_lead_back_into_the_game(self):
        self.open_title()
        self.page.click("ボタンexit")
        again = self.ended_page()
        self.assertEqual(self.note(), "ゲームを終了しました。")
        self.assertEqual(again.text, "もう一度遊ぶ")
        again.click()
        self.page.screen("タイトル")

        first = self.d.current_window_handle
        self.d.switch_to.new_window("tab")
        second = self.d.current_window_handle
        self.d.get(self.url)
        self.page.box(ALREADY_RUNNING, "OK")
        retry = self.ended_page()
        self.assertEqual(self.note(), ALREADY_RUNNING)
        self.assertEqual(retry.text, "もう一度試す")
        # Still refused while the first plays; taken once it has closed.
        retry.click()
        self.page.box(ALREADY_RUNNING, "OK")
        self.d.switch_to.window(first)
        self.d.close()
        self.d.switch_to.window(second)
        self.ended_page().click()
        self.page.screen("タイトル")


if __name__ == "__main__":
    for tool in (CHROMIUM, CHROMEDRIVER):
        if not os.path.exists(tool):
            print(f"skipped: {tool} is not installed")
            sys.exit(77)
    unittest.main(argv=sys.argv[:1], verbosity=2)
