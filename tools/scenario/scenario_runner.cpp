#include "scenario_runner.h"

#include <charconv>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>

#include "screens/registry.h"
#include "script_line.h"
#include "script_services.h"
#include "state/cp932.h"
#include "state/save_file.h"
#include "ui/app.h"
#include "ui/session.h"

namespace tv::scenario {

namespace {

using headless::ScriptDialogs;
using headless::ScriptError;
using headless::ScriptRandom;
using Words = std::vector<Word>;

std::string quote(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + '"';
}

int parseInt(const std::string& text, const char* what) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw ScriptError(std::string("expected ") + what + ", found \"" + text + "\"");
  }
  return value;
}

// An expectation checked behind a message box failed; it is reported at its own line.
struct BoxCheckError : ScriptError {
  BoxCheckError(int line, const std::string& message) : ScriptError(message), line(line) {}
  int line;
};

class Scenario {
 public:
  Scenario(std::filesystem::path workDir, Viewer* viewer)
      : workDir_(std::move(workDir)), viewer_(viewer) {
    dialogs_.onShown([this] {
      if (viewer_) viewer_->boxShown(*dialogs_.latest(), dialogs_.latestAsked());
      checkBehindBox();
    });
  }
  ~Scenario() {
    if (viewer_) viewer_->attach(nullptr);
  }

  void execute(Words words, int line);
  // Every at-box expectation has met its box; otherwise the line of the first still waiting.
  std::optional<int> waitingBoxCheck() const;

 private:
  // Commands.
  void fileCommand(const Words& w);
  void start();
  void open(const std::string& screenName);
  void act(const Words& w, Screen& screen);
  void expect(const Words& w, Screen* screen);
  // An expect line, with "in SCREEN" if it has one.
  void check(Words w);
  void checkBehindBox();
  // Brings the session up to date after a step: the news the step told waits for expect news.
  void followStep();
  void expectNews(const Words& w);
  void expectFocus(const Words& w, Screen& screen);

  // Helpers.
  App& app();
  Screen& frontScreen();
  Screen& openScreen(const std::string& name);
  const Control& controlOf(Screen& screen, const std::string& name);
  void checkUnknownScreens();
  Screen* namedScreen(Words& w);
  void freshApp();
  std::filesystem::path savePath() const { return workDir_ / kSaveFileName; }
  GameState readFile() const;
  void writeFile(const GameState& state) const;
  const std::string& text(const Words& w, size_t i) const;
  const std::string& word(const Words& w, size_t i) const;
  void arity(const Words& w, size_t count) const;

  std::filesystem::path workDir_;
  Viewer* viewer_;
  ScriptDialogs dialogs_;
  ScriptRandom random_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Session> session_;
  // What a screen reader was told after the last step and no expect news has checked yet.
  std::deque<std::string> news_;
  size_t unknownReported_ = 0;
  struct BoxCheck {
    Words expectation;
    int line;
  };
  std::vector<BoxCheck> boxChecks_;
};

const std::string& Scenario::word(const Words& w, size_t i) const {
  if (i >= w.size()) throw ScriptError("expected more words after \"" + w.back().text + "\"");
  return w[i].text;
}

const std::string& Scenario::text(const Words& w, size_t i) const {
  if (i >= w.size() || !w[i].quoted) {
    throw ScriptError("expected a quoted text as word " + std::to_string(i + 1) + " of \"" +
                      w[0].text + "\"");
  }
  return w[i].text;
}

void Scenario::arity(const Words& w, size_t count) const {
  if (w.size() != count) {
    throw ScriptError("expected " + std::to_string(count - 1) + " argument(s) to \"" + w[0].text +
                      "\", found " + std::to_string(w.size() - 1));
  }
}

App& Scenario::app() {
  if (!app_) throw ScriptError("expected the program started (start or open), found none");
  return *app_;
}

Screen& Scenario::frontScreen() {
  Screen* front = app().front();
  if (!front) throw ScriptError("expected an open screen, found none (the program has ended)");
  return *front;
}

Screen& Scenario::openScreen(const std::string& name) {
  Screen* screen = app().find(name);
  if (!screen) throw ScriptError("expected screen " + name + " open, found it closed");
  return *screen;
}

const Control& Scenario::controlOf(Screen& screen, const std::string& name) {
  const Control* control = screen.find(name);
  if (!control) {
    throw ScriptError("expected a control " + name + " on " + screen.name() + ", found none");
  }
  return *control;
}

void Scenario::checkUnknownScreens() {
  if (!app_) return;
  const auto& unknown = app_->unknownScreens();
  if (unknown.size() > unknownReported_) {
    const std::string name = unknown[unknownReported_];
    unknownReported_ = unknown.size();
    throw ScriptError("expected a screen to open, found unknown screen " + name +
                      " (this build has no such screen)");
  }
}

GameState Scenario::readFile() const {
  if (!std::filesystem::exists(savePath())) throw ScriptError("expected tv_data, found no file");
  auto state = loadGame(workDir_);
  if (!state) throw ScriptError("expected a readable tv_data, found a damaged file");
  return *state;
}

void Scenario::writeFile(const GameState& state) const {
  auto counter = std::make_shared<int>(0);
  const FillerSource fillers = [counter](int n) { return ++*counter % n + 1; };
  if (!saveGame(workDir_, state, fillers)) {
    throw ScriptError(
        "expected tv_data written, found the write failed (or the name cannot be "
        "stored)");
  }
}

void Scenario::fileCommand(const Words& w) {
  const std::string& what = word(w, 1);
  if (what == "new") {
    arity(w, 2);
    GameState fresh;
    fresh.heroName = "アレン";
    writeFile(fresh);
  } else if (what == "set" || what == "name") {
    GameState state;
    state.heroName = "アレン";
    if (std::filesystem::exists(savePath())) state = readFile();
    if (what == "name") {
      arity(w, 3);
      state.heroName = text(w, 2);
    } else {
      if (w.size() < 3) throw ScriptError("expected SLOT=VALUE after \"file set\", found none");
      for (size_t i = 2; i < w.size(); ++i) {
        const auto eq = w[i].text.find('=');
        const auto slot = slotByName(w[i].text.substr(0, eq));
        if (eq == std::string::npos || !slot) {
          throw ScriptError("expected SLOT=VALUE with a known slot, found \"" + w[i].text + "\"");
        }
        const int value = parseInt(w[i].text.substr(eq + 1), "a slot value");
        if (value < kSlotMin || value > kSlotMax) {
          throw ScriptError("expected a slot value in -32768..32767, found " +
                            std::to_string(value));
        }
        state.set(*slot, value);
      }
    }
    writeFile(state);
  } else if (what == "delete") {
    arity(w, 2);
    std::filesystem::remove(savePath());
  } else if (what == "raw") {
    arity(w, 3);
    const auto bytes = cp932::encode(text(w, 2));
    if (!bytes) throw ScriptError("expected a text code page 932 can encode, found one it cannot");
    std::ofstream(savePath(), std::ios::binary) << *bytes;
  } else {
    throw ScriptError("expected file new, set, name, delete or raw, found file " + what);
  }
}

void Scenario::freshApp() {
  if (viewer_) viewer_->attach(nullptr);
  session_.reset();
  app_ = std::make_unique<App>(Services{dialogs_, random_, saveFolder(workDir_)}, gameScreens());
  session_ = std::make_unique<Session>(*app_);
  unknownReported_ = 0;
  if (viewer_) viewer_->attach(app_.get());
}

void Scenario::start() {
  freshApp();
  dialogs_.resetCount();
  app_->start();
  followStep();
  checkUnknownScreens();
}

void Scenario::open(const std::string& screenName) {
  if (!gameScreens().screens.contains(screenName)) {
    throw ScriptError("expected a screen name, found unknown screen " + screenName);
  }
  if (!app_ || app_->ended()) freshApp();
  dialogs_.resetCount();
  app_->replaceAll(screenName);
  followStep();
  checkUnknownScreens();
}

void Scenario::followStep() {
  news_.clear();
  for (WindowUpdate& window : session_->update().windows) {
    for (std::string& line : window.news) news_.push_back(std::move(line));
  }
}

void Scenario::act(const Words& w, Screen& screen) {
  const std::string& command = w[0].text;
  Session& session = *session_;
  // Whether a control is shown and enabled is the framework's to check, as for a player; a
  // script names a control the screen has, and drags only what a window lets a player drag.
  if (command == "click") {
    arity(w, 2);
    session.click(screen.id(), controlOf(screen, w[1].text).name);
  } else if (command == "key" || command == "key-repeat") {
    arity(w, 2);
    const std::string& name = w[1].text;
    const bool code = command == "key" && name.size() > 1 &&
                      name.find_first_not_of("0123456789") == std::string::npos;
    if (code) {
      // A platform key code goes straight to the screen's key handler.
      app().keyDown(screen.id(), parseInt(name, "a key code"), 0);
    } else {
      std::optional<KeyPress> press = keyNamed(name);
      if (!press)
        throw ScriptError("expected a key name (Tab, Shift+Tab, Space, 1, F1...), found \"" + name +
                          "\"");
      press->repeat = command == "key-repeat";
      session.keyDown(screen.id(), *press);
      session.keyUp(screen.id(), press->code);
    }
  } else if (command == "drop") {
    arity(w, 3);
    const Control& source = controlOf(screen, w[1].text);
    const Control& target = controlOf(screen, w[2].text);
    if (!source.draggable) throw ScriptError("expected " + source.name + " draggable, found not");
    if (!target.dropTarget) {
      throw ScriptError("expected " + target.name + " to accept drops, found it does not");
    }
    session.drop(screen.id(), target.name, source.name);
  } else if (command == "type") {
    arity(w, 3);
    const Control& box = controlOf(screen, w[1].text);
    if (box.kind != ControlKind::TextBox && box.kind != ControlKind::ComboBox) {
      throw ScriptError("expected " + box.name + " to be a text box or list, found another kind");
    }
    session.setText(screen.id(), box.name, text(w, 2));
  } else if (command == "close") {
    session.closeBox(screen.id());
  }
  followStep();
  checkUnknownScreens();
}

void Scenario::expect(const Words& w, Screen* screen) {
  const std::string& what = word(w, 1);
  auto target = [&]() -> Screen& { return screen ? *screen : frontScreen(); };
  auto fail = [](const std::string& expected, const std::string& found) {
    throw ScriptError("expected " + expected + ", found " + found);
  };
  if (what == "screen") {
    arity(w, 3);
    Screen* front = app().front();
    if (!front || front->name() != w[2].text) {
      fail("front screen " + w[2].text, front ? front->name() : "no screen");
    }
  } else if (what == "open" || what == "closed") {
    arity(w, 3);
    const bool isOpen = app_ && app_->find(w[2].text);
    if (isOpen != (what == "open")) fail(w[2].text + " " + what, isOpen ? "open" : "closed");
  } else if (what == "ended") {
    arity(w, 2);
    if (!app().ended()) fail("the program ended", "screen " + frontScreen().name() + " open");
  } else if (what == "caption") {
    arity(w, 4);
    const Control& c = controlOf(target(), w[2].text);
    if (c.caption != text(w, 3)) fail(w[2].text + " " + quote(w[3].text), quote(c.caption));
  } else if (what == "visible" || what == "hidden") {
    arity(w, 3);
    Screen& s = target();
    const bool shown = s.isShown(controlOf(s, w[2].text));
    if (shown != (what == "visible")) fail(w[2].text + " " + what, shown ? "visible" : "hidden");
  } else if (what == "enabled" || what == "disabled") {
    arity(w, 3);
    Screen& s = target();
    const bool active = s.isActive(controlOf(s, w[2].text));
    if (active != (what == "enabled")) {
      fail(w[2].text + " " + what, active ? "enabled" : "disabled");
    }
  } else if (what == "picture") {
    arity(w, 4);
    const Control& c = controlOf(target(), w[2].text);
    if (c.picture != text(w, 3)) {
      fail(w[2].text + " showing " + quote(w[3].text),
           c.picture.empty() ? "no picture" : quote(c.picture));
    }
  } else if (what == "no-picture") {
    arity(w, 3);
    const Control& c = controlOf(target(), w[2].text);
    if (!c.picture.empty()) fail(w[2].text + " showing no picture", quote(c.picture));
  } else if (what == "same-picture") {
    arity(w, 4);
    Screen& s = target();
    const Control& a = controlOf(s, w[2].text);
    const Control& b = controlOf(s, w[3].text);
    if (a.picture != b.picture || a.picture.empty()) {
      fail(w[2].text + " and " + w[3].text + " showing one picture",
           quote(a.picture) + " and " + quote(b.picture));
    }
  } else if (what == "slot") {
    arity(w, 4);
    Screen& s = target();
    const auto slot = slotByName(w[2].text);
    if (!slot) fail("a slot name", quote(w[2].text));
    if (!s.record()) fail("a record on " + s.name(), "none");
    const int value = parseInt(w[3].text, "a slot value");
    if ((*s.record())[*slot] != value) {
      fail(w[2].text + " " + w[3].text, std::to_string((*s.record())[*slot]));
    }
  } else if (what == "name") {
    arity(w, 3);
    Screen& s = target();
    if (!s.record()) fail("a record on " + s.name(), "none");
    if (s.record()->heroName != text(w, 2)) {
      fail("name " + quote(w[2].text), quote(s.record()->heroName));
    }
  } else if (what == "file") {
    arity(w, 4);
    const auto slot = slotByName(w[2].text);
    if (!slot) fail("a slot name", quote(w[2].text));
    const int value = parseInt(w[3].text, "a slot value");
    const int found = readFile()[*slot];
    if (found != value) fail("tv_data " + w[2].text + " " + w[3].text, std::to_string(found));
  } else if (what == "file-name") {
    arity(w, 3);
    const std::string found = readFile().heroName;
    if (found != text(w, 2)) fail("tv_data name " + quote(w[2].text), quote(found));
  } else if (what == "no-file") {
    arity(w, 2);
    if (std::filesystem::exists(savePath())) fail("no tv_data", "the file");
  } else if (what == "news" || what == "no-news") {
    expectNews(w);
  } else if (what == "focus" || what == "no-focus") {
    expectFocus(w, target());
  } else if (what == "box") {
    arity(w, 3);
    const auto& latest = dialogs_.latest();
    if (!latest || *latest != text(w, 2)) {
      fail("box " + quote(w[2].text), latest ? "box " + quote(*latest) : "no box");
    }
  } else if (what == "boxes") {
    arity(w, 3);
    const int count = parseInt(w[2].text, "a number of boxes");
    if (dialogs_.shown() != count) {
      fail(std::to_string(count) + " boxes", std::to_string(dialogs_.shown()));
    }
  } else {
    throw ScriptError("expected a known expectation, found expect " + what);
  }
}

void Scenario::expectNews(const Words& w) {
  if (w[1].text == "no-news") {
    arity(w, 2);
    if (!news_.empty()) throw ScriptError("expected no news, found " + quote(news_.front()));
    return;
  }
  arity(w, 3);
  const std::string& line = text(w, 2);
  if (news_.empty()) throw ScriptError("expected news " + quote(line) + ", found none");
  const std::string told = std::move(news_.front());
  news_.pop_front();
  if (told != line) throw ScriptError("expected news " + quote(line) + ", found " + quote(told));
}

void Scenario::expectFocus(const Words& w, Screen& screen) {
  const std::optional<size_t> focus = session_->focus(screen.id());
  const std::string found = focus ? screen.controls()[*focus].name : "no control focused";
  if (w[1].text == "no-focus") {
    arity(w, 2);
    if (focus) throw ScriptError("expected no control focused, found focus " + found);
    return;
  }
  arity(w, 3);
  if (found != w[2].text) throw ScriptError("expected focus " + w[2].text + ", found " + found);
}

// "in SCREEN" after the arguments names the screen meant.
Screen* Scenario::namedScreen(Words& w) {
  if (w.size() < 3 || w[w.size() - 2].quoted || w[w.size() - 2].text != "in" ||
      w[0].text == "file") {
    return nullptr;
  }
  Screen* in = &openScreen(w.back().text);
  w.resize(w.size() - 2);
  return in;
}

void Scenario::check(Words w) {
  Screen* in = namedScreen(w);
  expect(w, in);
}

void Scenario::checkBehindBox() {
  std::vector<BoxCheck> due;
  due.swap(boxChecks_);
  for (BoxCheck& boxCheck : due) {
    try {
      check(std::move(boxCheck.expectation));
    } catch (const ScriptError& error) {
      throw BoxCheckError(boxCheck.line, std::string("behind the box: ") + error.what());
    }
  }
}

std::optional<int> Scenario::waitingBoxCheck() const {
  if (boxChecks_.empty()) return std::nullopt;
  return boxChecks_.front().line;
}

void Scenario::execute(Words w, int line) {
  if (w[0].text == "at-box") {
    if (w.size() < 3 || w[1].text != "expect") {
      throw ScriptError("expected an expect line after \"at-box\", found none");
    }
    boxChecks_.push_back({Words(w.begin() + 1, w.end()), line});
    return;
  }
  Screen* in = namedScreen(w);
  const std::string& command = w[0].text;
  if (command == "file") {
    fileCommand(w);
  } else if (command == "start") {
    arity(w, 1);
    start();
  } else if (command == "open") {
    arity(w, 2);
    open(w[1].text);
  } else if (command == "click" || command == "key" || command == "key-repeat" ||
             command == "drop" || command == "type") {
    act(w, in ? *in : frontScreen());
  } else if (command == "close") {
    if (w.size() > 2) arity(w, 2);
    Screen& screen = w.size() == 2 ? openScreen(w[1].text) : in ? *in : frontScreen();
    act(w, screen);
  } else if (command == "answer" || command == "roll") {
    if (w.size() < 2) throw ScriptError("expected values after \"" + command + "\", found none");
    for (size_t i = 1; i < w.size(); ++i) {
      if (command == "roll") {
        random_.queue(parseInt(w[i].text, "a roll value"));
      } else if (w[i].text == "yes" || w[i].text == "no") {
        dialogs_.queueAnswer(w[i].text == "yes");
      } else {
        throw ScriptError("expected yes or no, found \"" + w[i].text + "\"");
      }
    }
  } else if (command == "roll-default") {
    arity(w, 2);
    random_.setDefault(parseInt(w[1].text, "a roll value"));
  } else if (command == "expect") {
    expect(w, in);
  } else {
    throw ScriptError("expected a command, found \"" + command + "\"");
  }
}

}  // namespace

std::optional<std::string> runScenarioText(const std::string& text, const std::string& label,
                                           const std::filesystem::path& workDir, Viewer* viewer) {
  Scenario scenario(workDir, viewer);
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string where = label + ":" + std::to_string(number) + ": ";
    SplitLine split = splitLine(line);
    if (!split.error.empty()) return where + split.error;
    try {
      scenario.execute(std::move(split.words), number);
      if (viewer) viewer->refresh();
    } catch (const BoxCheckError& error) {
      return label + ":" + std::to_string(error.line) + ": " + error.what();
    } catch (const std::exception& error) {
      return where + error.what();
    }
  }
  if (const auto line = scenario.waitingBoxCheck()) {
    return label + ":" + std::to_string(*line) +
           ": expected a message box for this at-box check, found none before the end";
  }
  if (viewer) viewer->finished();
  return std::nullopt;
}

std::optional<std::string> runScenarioFile(const std::filesystem::path& file,
                                           const std::filesystem::path& workDir, Viewer* viewer) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return file.string() + ":0: expected a readable scenario file, found none";
  std::ostringstream text;
  text << in.rdbuf();
  return runScenarioText(text.str(), file.string(), workDir, viewer);
}

}  // namespace tv::scenario
