#include "ui/app.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tv {

App::App(Services services, const ScreenRegistry& registry)
    : services_(std::move(services)), registry_(registry), fillerEngine_(std::random_device{}()) {
  fillers_ = [this](int n) { return std::uniform_int_distribution<int>(1, n)(fillerEngine_); };
}

App::~App() {
  if (pendingSave_.valid()) pendingSave_.wait();
}

void App::start() {
  run([this] { open(registry_.first); });
}

void App::open(std::string_view screenName) {
  pending_.push_back({Step::Open, std::string(screenName)});
}

void App::close(Screen& screen) {
  pending_.push_back({Step::Close, {}, &screen});
}

void App::bringToFront(Screen& screen) {
  pending_.push_back({Step::Front, {}, &screen});
}

void App::endProgram() {
  pending_.push_back({Step::End, {}});
}

void App::click(ScreenId id, std::string_view control) {
  if (Screen* screen = takingInput(id)) run([&] { screen->click(control); });
}

void App::keyDown(ScreenId id, int keyCode, int shift) {
  if (Screen* screen = takingInput(id)) run([&] { screen->keyDown(keyCode, shift); });
}

void App::drop(ScreenId id, std::string_view target, std::string_view source) {
  if (Screen* screen = takingInput(id)) run([&] { screen->drop(target, source); });
}

void App::setText(ScreenId id, std::string_view control, std::string text) {
  if (Screen* screen = takingInput(id)) run([&] { screen->setText(control, std::move(text)); });
}

void App::closeBox(ScreenId id) {
  Screen* screen = find(id);
  if (!screen || running_) return;
  run([&] {
    screen->closeBox();
    close(*screen);
  });
}

void App::showHelp() {
  if (running_ || screens_.empty() || registry_.help.empty()) return;
  run([this] {
    if (Screen* help = find(registry_.help)) {
      bringToFront(*help);
    } else {
      open(registry_.help);
    }
  });
}

void App::replaceAll(std::string_view screenName) {
  hostEvent([&] {
    for (const auto& screen : screens_) close(*screen);
    open(screenName);
  });
}

void App::tell(std::string text) {
  hostEvent([&] { dialogs().message(std::move(text)); });
}

void App::ask(std::string text, std::function<void(bool)> then) {
  hostEvent([&] { dialogs().ask(std::move(text), std::move(then)); });
}

void App::tellSaveFailed() {
  const auto fail = [this] {
    if (!ended_) failSave();
  };
  if (running_ && !inEventCode_) {
    afterBoxes(fail);
  } else {
    hostEvent(fail);
  }
}

void App::hostEvent(const std::function<void()>& event) {
  if (inEventCode_) {
    event();
  } else {
    run(event);
  }
}

void App::answerBox(int box, bool yes) {
  if (boxes_.empty() || boxes_.front().box.id != box) return;
  const std::function<void(bool)> then = std::move(boxes_.front().then);
  boxes_.pop_front();
  // A script answers inside the event's own code; a player's answer carries the event on.
  const bool inside = std::exchange(inEventCode_, true);
  if (then) then(yes);
  tellHost();
  inEventCode_ = inside;
  if (!inside) finishEvent();
}

std::optional<GameState> App::loadRecord() {
  if (!eventRecord_ && settleSave()) eventRecord_ = saves().load();
  return eventRecord_;
}

bool App::saveRecord(const GameState& record) {
  if (!settleSave() || ended_) return false;
  eventRecord_.reset();
  if (!saves().save(record, fillers_)) return false;
  eventRecord_ = record;
  return true;
}

bool App::startSavingRecord(const GameState& record) {
  if (!settleSave() || ended_) return false;
  eventRecord_.reset();
  std::future<bool> saving = saves().startSave(record, fillers_);
  if (saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    pendingSave_ = std::move(saving);
  } else if (!saving.get()) {
    return false;
  }
  eventRecord_ = record;
  return true;
}

bool App::settleSave() {
  if (!pendingSave_.valid() || pendingSave_.get()) return true;
  // As when the save fails at once: its box over the screens being left, then the end once the
  // event is over.
  failSave();
  return false;
}

void App::failSave() {
  eventRecord_.reset();
  showBox(kSaveFailedText, false, {});
  ended_ = true;
}

void App::settle() {
  if (pendingSave_.valid()) run([] {});
}

void App::Boxes::message(std::string text, std::function<void()> then) {
  app_.post(std::move(text), false, [then = std::move(then)](bool) {
    if (then) then();
  });
}

void App::Boxes::ask(std::string text, std::function<void(bool)> then) {
  app_.post(std::move(text), true, std::move(then));
}

void App::post(std::string text, bool yesNo, std::function<void(bool)> then) {
  if (!settleSave()) {
    afterBoxes([then = std::move(then)] { then(false); });
  } else if (ended_) {
    then(false);
  } else {
    showBox(std::move(text), yesNo, std::move(then));
  }
}

void App::showBox(std::string text, bool yesNo, std::function<void(bool)> then) {
  boxes_.push_back({{++lastBoxId_, std::move(text), yesNo}, std::move(then)});
  tellHost();
}

void App::tellHost() {
  if (!boxes_.empty() && !std::exchange(boxes_.front().told, true)) services_.boxes.opened(*this);
}

void App::afterBoxes(std::function<void()> next) {
  if (boxes_.empty()) {
    next();
    return;
  }
  std::function<void(bool)>& then = boxes_.back().then;
  then = [first = std::move(then), next = std::move(next)](bool yes) {
    if (first) first(yes);
    next();
  };
}

Screen* App::find(std::string_view name) const {
  for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) {
    if ((*it)->name() == name) return it->get();
  }
  return nullptr;
}

Screen* App::find(ScreenId id) const {
  const auto it = std::find_if(screens_.begin(), screens_.end(),
                               [id](const auto& open) { return open->id() == id; });
  return it == screens_.end() ? nullptr : it->get();
}

Screen* App::takingInput(ScreenId id) const {
  Screen* screen = front();
  return screen && screen->id() == id && !running_ ? screen : nullptr;
}

void App::run(const std::function<void()>& event) {
  if (ended_ || running_) return;
  running_ = true;
  inEventCode_ = true;
  if (settleSave()) event();
  finishEvent();
}

void App::finishEvent() {
  // A handler that opens a screen runs that screen's load here; its own hand-offs join the
  // queue and are performed in order. A box stops the queue until it has been answered.
  inEventCode_ = true;
  while (boxes_.empty() && nextStep_ < pending_.size()) {
    const Step step = pending_[nextStep_++];
    perform(step);
  }
  inEventCode_ = false;
  if (!boxes_.empty()) return;
  pending_.clear();
  nextStep_ = 0;
  running_ = false;
  // Between events the file may change (a test or a script rewrites it): it is read again.
  eventRecord_.reset();
  // A save found failed during the event has ended the program.
  if (ended_) screens_.clear();
  // The last window closed ends the program.
  if (screens_.empty()) ended_ = true;
}

std::vector<std::unique_ptr<Screen>>::iterator App::locate(const Screen* screen) {
  return std::find_if(screens_.begin(), screens_.end(),
                      [screen](const auto& open) { return open.get() == screen; });
}

void App::perform(const Step& step) {
  if (ended_) return;
  switch (step.kind) {
    case Step::Open: {
      const auto factory = registry_.screens.find(step.screenName);
      if (factory == registry_.screens.end()) {
        unknownScreens_.push_back(step.screenName);
        break;
      }
      screens_.push_back(factory->second(*this));
      screens_.back()->load();
      break;
    }
    case Step::Close:
      if (const auto it = locate(step.screen); it != screens_.end()) screens_.erase(it);
      break;
    case Step::Front:
      if (const auto it = locate(step.screen); it != screens_.end()) {
        std::rotate(it, it + 1, screens_.end());
      }
      break;
    case Step::End:
      screens_.clear();
      ended_ = true;
      break;
  }
}

}  // namespace tv
