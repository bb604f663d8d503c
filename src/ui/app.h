// The application: the open screens, the host services and the hand-offs between screens.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/random.h"
#include "state/save_store.h"
#include "ui/dialogs.h"
#include "ui/screen.h"

namespace tv {

using ScreenFactory = std::function<std::unique_ptr<Screen>(App&)>;
// The screens a program has, by name, the one it starts with and the one that the player's call
// for help opens (none where it is empty).
struct ScreenRegistry {
  std::string first;
  std::map<std::string, ScreenFactory, std::less<>> screens;
  std::string help{};
};

// What the host gives the game: message boxes, the random source and the save.
struct Services {
  Dialogs& dialogs;
  Random& random;
  std::shared_ptr<SaveStore> saves;
};

class App {
 public:
  App(Services services, const ScreenRegistry& registry);

  // Opens the registry's first screen.
  void start();

  // Hand-offs asked for by a handler; they happen once the running event has returned, so no
  // screen is destroyed while its own code runs.
  void open(std::string_view screenName);
  void close(Screen& screen);
  void bringToFront(Screen& screen);
  void endProgram();

  // Events from a front end, a script or a test, addressed to a screen by its id: each runs
  // the screen's handler, then performs the hand-offs it asked for. Input (a click, a key, a
  // drop, a text) reaches only the screen in front, and only between events; the close box
  // reaches any open screen. An event for a screen that has closed since it was sent (the
  // second click of a double-click that changed screen) is dropped.
  void click(ScreenId screen, std::string_view control);
  void keyDown(ScreenId screen, int keyCode, int shift);
  void drop(ScreenId screen, std::string_view target, std::string_view source);
  void setText(ScreenId screen, std::string_view control, std::string text);
  void closeBox(ScreenId screen);
  // The player asked for help (F1 on any screen): the registry's help screen opens over the
  // screens that are open, or comes to the front if it is open already. Between events only.
  void showHelp();
  // Closes every open screen and opens one, as a hand-off would.
  void replaceAll(std::string_view screenName);

  bool ended() const { return ended_; }
  const std::vector<std::unique_ptr<Screen>>& screens() const { return screens_; }
  Screen* front() const { return screens_.empty() ? nullptr : screens_.back().get(); }
  Screen* find(std::string_view name) const;
  // The open screen with this id, or null once it has closed.
  Screen* find(ScreenId id) const;
  // Names of screens a hand-off asked for that this build does not have.
  const std::vector<std::string>& unknownScreens() const { return unknownScreens_; }

  Dialogs& dialogs() { return services_.dialogs; }
  Random& random() { return services_.random; }
  SaveStore& saves() { return *services_.saves; }
  // The saved record, and saving it. Within one event nothing but these changes the save, so
  // a screen that the event opens starts from the record the event last loaded or saved, as it
  // would read it back from the file, without reading the file again.
  std::optional<GameState> loadRecord();
  bool saveRecord(const GameState& record);

 private:
  struct Step {
    enum Kind { Open, Close, Front, End } kind;
    std::string screenName;
    const Screen* screen = nullptr;
  };

  // The screen in front if it has this id and no event is running, or null.
  Screen* takingInput(ScreenId id) const;
  void run(const std::function<void()>& event);
  void perform(const Step& step);
  std::vector<std::unique_ptr<Screen>>::iterator locate(const Screen* screen);

  Services services_;
  const ScreenRegistry& registry_;
  std::vector<std::unique_ptr<Screen>> screens_;
  std::vector<Step> pending_;
  std::vector<std::string> unknownScreens_;
  std::optional<GameState> eventRecord_;  // the save as the running event last read or wrote it
  std::mt19937 fillerEngine_;
  // The save file's filler numbers: a source of their own that never touches the game's rolls.
  FillerSource fillers_;
  bool ended_ = false;
  bool running_ = false;
};

}  // namespace tv
