// TALVERON in the browser: the game behind the page. The page (page.js) sends the player's input
// here and draws the screens from the description that every event returns. The save lives in
// /save, which the page keeps in the browser's IndexedDB.
#include <emscripten.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "screens/registry.h"
#include "state/save_file.h"
#include "ui/app.h"
#include "web/screen_json.h"

namespace {

constexpr const char* kSaveDir = "/save";

// Draws the screens as they stand, so that a box opens in front of what led to it.
EM_JS(void, drawScreens, (const char* json), { Module.tvDraw(UTF8ToString(json)); });

// The page's in-page box; the game waits for the answer (the build suspends it with Asyncify).
EM_ASYNC_JS(int, showBox, (const char* text, int yesNo),
            { return await Module.tvBox(UTF8ToString(text), yesNo != 0); });

class PageDialogs : public tv::Dialogs {
 public:
  void message(const std::string& text) override { show(text, false); }
  bool ask(const std::string& text) override { return show(text, true); }

 private:
  static bool show(const std::string& text, bool yesNo);
};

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
PageDialogs dialogs;
auto saves = std::make_shared<CountedSaves>();
std::unique_ptr<tv::App> app;
std::string described;

const char* describe() {
  described = tv::web::screensJson(*app);
  return described.c_str();
}

bool PageDialogs::show(const std::string& text, bool yesNo) {
  if (app) drawScreens(describe());
  return showBox(text.c_str(), yesNo) != 0;
}

}  // namespace

extern "C" {

// Opens the title once the page has brought the save in from the browser's storage.
EMSCRIPTEN_KEEPALIVE const char* tv_start() {
  app = std::make_unique<tv::App>(tv::Services{dialogs, dice, saves}, tv::gameScreens());
  app->start();
  return describe();
}

EMSCRIPTEN_KEEPALIVE const char* tv_click(double screen, const char* control) {
  app->click(static_cast<tv::ScreenId>(screen), control);
  return describe();
}

EMSCRIPTEN_KEEPALIVE const char* tv_key(double screen, int keyCode, int shift) {
  app->keyDown(static_cast<tv::ScreenId>(screen), keyCode, shift);
  return describe();
}

EMSCRIPTEN_KEEPALIVE const char* tv_drop(double screen, const char* target, const char* source) {
  app->drop(static_cast<tv::ScreenId>(screen), target, source);
  return describe();
}

EMSCRIPTEN_KEEPALIVE const char* tv_text(double screen, const char* control, const char* text) {
  app->setText(static_cast<tv::ScreenId>(screen), control, text);
  return describe();
}

EMSCRIPTEN_KEEPALIVE const char* tv_close(double screen) {
  app->closeBox(static_cast<tv::ScreenId>(screen));
  return describe();
}

// A save brought in from a file: taken byte for byte when the game can read it, and the game
// starts again from the title, where Continue resumes it. Answers false for a file the game
// cannot read, leaving the save as it was.
EMSCRIPTEN_KEEPALIVE int tv_accept_save(const char* bytes, int size) {
  const std::string text(bytes, static_cast<size_t>(size));
  if (!tv::parseSaveFile(text)) return 0;
  if (!tv::writeSaveText(kSaveDir, text)) return 0;
  ++saves->written;
  app->replaceAll(tv::gameScreens().first);
  return 1;
}

// From now on the dice show the queued values, then `asDefault`'s value once the queue is empty.
EMSCRIPTEN_KEEPALIVE void tv_script_dice(int value, int asDefault) {
  dice.script(value, asDefault != 0);
}

EMSCRIPTEN_KEEPALIVE int tv_save_count() {
  return saves->written;
}

EMSCRIPTEN_KEEPALIVE const char* tv_screens() {
  return describe();
}

}  // extern "C"
