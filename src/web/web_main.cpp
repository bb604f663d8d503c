// TALVERON in the browser: the game behind the page. The page (page.js) sends the player's input
// here, through the session that plays the windows as the desktop's do, and draws the changes
// that every event returns. The save lives in /save, which the page keeps in the browser's
// IndexedDB.
#include <emscripten.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "screens/registry.h"
#include "state/save_file.h"
#include "ui/app.h"
#include "ui/front_end_texts.h"
#include "ui/session.h"
#include "web/screen_json.h"

namespace {

constexpr const char* kSaveDir = "/save";

// tv_data in /save, counting the saves that were written: the page copies the folder to the
// browser's storage after each event that wrote one.
class CountedSaves : public tv::FolderSaveStore {
 public:
  CountedSaves() : FolderSaveStore(kSaveDir) {}
  bool save(const tv::GameState& state, const tv::FillerSource& fillers) override {
    const bool saved = FolderSaveStore::save(state, fillers);
    written += saved;
    return saved;
  }
  int written = 0;
};

// The clock's dice, or dice given one by one by a test that plays the page (tv_script_dice):
// the same draws the scenario files script, through the same seam, so that a played game can
// be checked outcome by outcome.
class PageDice : public tv::Random {
 public:
  int roll(int n) override {
    if (!scripted_) return clock_.roll(n);
    int value = fallback_;
    if (!queued_.empty()) {
      value = queued_.front();
      queued_.pop_front();
    }
    return std::clamp(value, 1, n);
  }
  void reseed() override { clock_.reseed(); }
  void script(int value, bool asDefault) {
    scripted_ = true;
    if (asDefault) {
      fallback_ = value;
    } else {
      queued_.push_back(value);
    }
  }

 private:
  tv::ClockRandom clock_;
  bool scripted_ = false;
  std::deque<int> queued_;
  int fallback_ = 1;
};

PageDice dice;
// The game's boxes are drawn by the page and answered when the player does.
tv::BoxHost boxesDrawn;
auto saves = std::make_shared<CountedSaves>();
std::unique_ptr<tv::App> app;
std::unique_ptr<tv::Session> session;
tv::web::PageCopy page;
std::string answer;

tv::ScreenId screenOf(double id) {
  return static_cast<tv::ScreenId>(id);
}

// What changed since the page was last told, for the page to draw.
const char* changes() {
  answer = page.changes(*session, session->update());
  return answer.c_str();
}

// Only the title is open, with no box: a save brought in now replaces nothing the player sees.
bool atTitleAlone() {
  return !app->openBox() && app->screens().size() == 1 &&
         app->front()->name() == tv::gameScreens().first;
}

// Takes a save file the game can read in place of /save's, byte for byte, and starts again
// from the title, where Continue resumes it.
void takeSave(const std::string& text) {
  if (!tv::writeSaveText(kSaveDir, text)) {
    app->tell(tv::kSaveFailedText);
    return;
  }
  ++saves->written;
  app->replaceAll(tv::gameScreens().first);
}

}  // namespace

extern "C" {

// Opens the title once the page has brought the save in from the browser's storage; again,
// as a new program, when the player plays again after the game has ended.
EMSCRIPTEN_KEEPALIVE const char* tv_start() {
  session.reset();
  page = tv::web::PageCopy{};
  app = std::make_unique<tv::App>(tv::Services{boxesDrawn, dice, saves}, tv::gameScreens());
  session = std::make_unique<tv::Session>(*app);
  app->start();
  return changes();
}

EMSCRIPTEN_KEEPALIVE const char* tv_click(double screen, const char* control) {
  session->click(screenOf(screen), control);
  return changes();
}

// A key pressed in the screen's window, or in the box (screen 0): the changes, with "used":false
// where the game leaves the key to the control that has the focus (a text box types it).
EMSCRIPTEN_KEEPALIVE const char* tv_key_down(double screen, int code, int modifiers, int repeat) {
  const bool used = session->keyDown(screenOf(screen), {code, modifiers, repeat != 0});
  changes();
  answer.insert(1, used ? "\"used\":true," : "\"used\":false,");
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tv_key_up(double screen, int code) {
  session->keyUp(screenOf(screen), code);
  return changes();
}

// Space or Enter on a control, or a screen reader's press.
EMSCRIPTEN_KEEPALIVE const char* tv_activate(double screen, const char* control) {
  session->activate(screenOf(screen), control);
  return changes();
}

// The page moved the focus itself (a pointer press): to the control, or to the window itself
// where the name is empty. Nothing to draw comes of it.
EMSCRIPTEN_KEEPALIVE void tv_focus(double screen, const char* control) {
  session->focusMovedTo(screenOf(screen), control);
}

EMSCRIPTEN_KEEPALIVE const char* tv_drop(double screen, const char* target, const char* source) {
  session->drop(screenOf(screen), target, source);
  return changes();
}

EMSCRIPTEN_KEEPALIVE const char* tv_text(double screen, const char* control, const char* text) {
  session->setText(screenOf(screen), control, text);
  return changes();
}

EMSCRIPTEN_KEEPALIVE const char* tv_close(double screen) {
  session->closeBox(screenOf(screen));
  return changes();
}

// The player answered the box numbered `box` with a pointer or a screen reader's press.
EMSCRIPTEN_KEEPALIVE const char* tv_answer(int box, int yes) {
  session->answerBox(box, yes != 0);
  return changes();
}

// The page moved the focus to one of the box's buttons itself (a pointer press).
EMSCRIPTEN_KEEPALIVE void tv_box_focus(int yes) {
  session->boxFocusMovedTo(yes != 0);
}

// A save brought in from a file, the page having read no more than kSaveFileLimit + 1 bytes of
// it. A file the game cannot read, or longer than a save may be, is refused with a box, leaving
// the save as it was; one that can be read is taken at once on the title alone, and after the
// player has agreed where a game is open. Nothing is taken while an event or a box is open.
EMSCRIPTEN_KEEPALIVE const char* tv_accept_save(const char* bytes, int size) {
  if (app->openBox() || app->ended()) return changes();
  std::string text(bytes, static_cast<size_t>(size));
  if (text.size() > tv::kSaveFileLimit || !tv::parseSaveFile(text)) {
    app->tell(tv::kLoadFailedText);
  } else if (atTitleAlone()) {
    takeSave(text);
  } else {
    app->ask(tv::kReplaceGameQuestion, [text = std::move(text)](bool yes) {
      if (yes) takeSave(text);
    });
  }
  return changes();
}

// The most of a file the page reads to bring a save in: one byte more than a save may hold.
EMSCRIPTEN_KEEPALIVE double tv_save_read_limit() {
  return static_cast<double>(tv::kSaveFileLimit + 1);
}

// The page could not keep the save that the game wrote in the browser's storage: the game's
// failed-save box, once the boxes open now have been answered, then the end, as on the desktop.
EMSCRIPTEN_KEEPALIVE const char* tv_storage_failed() {
  app->tellSaveFailed();
  return changes();
}

// The page has nowhere to keep the save (no storage, or storage the player refused it): the
// player hears that the game plays with saves that last as long as the page.
EMSCRIPTEN_KEEPALIVE const char* tv_no_storage() {
  app->tell(tv::kNoStorageText);
  return changes();
}

// From now on the dice show the queued values, then `asDefault`'s value once the queue is empty.
EMSCRIPTEN_KEEPALIVE void tv_script_dice(int value, int asDefault) {
  dice.script(value, asDefault != 0);
}

EMSCRIPTEN_KEEPALIVE int tv_save_count() {
  return saves->written;
}

// The page's own words, in the game's, for what it says outside the game: by name.
EMSCRIPTEN_KEEPALIVE const char* tv_page_text(const char* name) {
  static const std::map<std::string, const char*, std::less<>> texts{
      {"already-running", tv::kAlreadyRunningText},
      {"try-again", tv::kTryAgainCaption},
      {"stored-save-unusable", tv::kStoredSaveUnusableText},
      {"no-storage", tv::kNoStorageText},
      {"ended", tv::kGameEndedText},
      {"play-again", tv::kPlayAgainCaption},
      {"save-failed", tv::kSaveFailedText},
  };
  const auto found = texts.find(name);
  return found == texts.end() ? "" : found->second;
}

}  // extern "C"
