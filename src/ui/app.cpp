#include "ui/app.h"

#include <algorithm>
#include <chrono>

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
  run([&] {
    for (const auto& screen : screens_) close(*screen);
    open(screenName);
  });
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
  // As when the save fails at once: its box over the screen being left, then the end. A screen
  // whose code is running is dropped once its event has returned.
  eventRecord_.reset();
  services_.dialogs.message(kSaveFailedText);
  ended_ = true;
  if (!running_) screens_.clear();
  return false;
}

void App::Boxes::message(const std::string& text) {
  if (app_.settleSave() && !app_.ended_) app_.services_.dialogs.message(text);
}

bool App::Boxes::ask(const std::string& text) {
  return app_.settleSave() && !app_.ended_ && app_.services_.dialogs.ask(text);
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
  if (ended_) return;
  // A handler that opens a screen runs that screen's load inside this loop; its own
  // hand-offs join the queue and are performed in order.
  const bool outermost = !running_;
  if (outermost && !settleSave()) return;
  running_ = true;
  event();
  if (!outermost) return;
  for (size_t i = 0; i < pending_.size(); ++i) {
    const Step step = pending_[i];
    perform(step);
  }
  pending_.clear();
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
