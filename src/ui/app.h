// The application: the open screens, the host services and the hand-offs between screens.
#pragma once

#include <deque>
#include <functional>
#include <future>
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

// What the host gives the game: where its boxes are answered, the random source and the save.
struct Services {
  BoxHost& boxes;
  Random& random;
  std::shared_ptr<SaveStore> saves;
};

class App {
 public:
  App(Services services, const ScreenRegistry& registry);
  // Waits for a save still on its way to disk.
  ~App();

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
  // second click of a double-click that changed screen) is dropped. An event that shows a box
  // lasts until the box has been answered: no input reaches any screen in the meantime.
  void click(ScreenId screen, std::string_view control);
  void keyDown(ScreenId screen, int keyCode, int shift);
  void drop(ScreenId screen, std::string_view target, std::string_view source);
  void setText(ScreenId screen, std::string_view control, std::string text);
  void closeBox(ScreenId screen);
  // The player asked for help (F1 on any screen): the registry's help screen opens over the
  // screens that are open, or comes to the front if it is open already. Between events only.
  void showHelp();
  // What the host asks for from outside the screens (a save file brought in or refused): each is
  // an event of its own between events, or part of the event whose code is running (an answer to
  // the host's own question); none while a box waits.
  // Closes every open screen and opens one, as a hand-off would.
  void replaceAll(std::string_view screenName);
  // A box with an OK button.
  void tell(std::string text);
  // A box with はい and いいえ; `then` runs with the answer and may hand off as a handler does.
  void ask(std::string text, std::function<void(bool)> then);
  // A save that the host found failed after the event that wrote it (its own copy of the file
  // could not be kept): as when it fails within an event, its box, then the program ended with no
  // screen left; where a box waits, once the boxes now open have been answered.
  void tellSaveFailed();

  // The box waiting for its answer, or null.
  const Box* openBox() const { return boxes_.empty() ? nullptr : &boxes_.front().box; }
  // Answers the open box if it is the one numbered `box` (true for はい; OK either way), and
  // goes on with the event that showed it. An answer to a box no longer open is dropped.
  void answerBox(int box, bool yes);

  // The program has ended and no box is left to answer.
  bool ended() const { return ended_ && !running_; }
  const std::vector<std::unique_ptr<Screen>>& screens() const { return screens_; }
  Screen* front() const { return screens_.empty() ? nullptr : screens_.back().get(); }
  Screen* find(std::string_view name) const;
  // The open screen with this id, or null once it has closed.
  Screen* find(ScreenId id) const;
  // Names of screens a hand-off asked for that this build does not have.
  const std::vector<std::string>& unknownScreens() const { return unknownScreens_; }

  // The boxes the game shows: each waits for a save still on its way to disk, and none shows once
  // the program has ended (what was to follow it runs at once, as after いいえ).
  Dialogs& dialogs() { return dialogs_; }
  Random& random() { return services_.random; }
  SaveStore& saves() { return *services_.saves; }
  // The saved record, and saving it. Within one event nothing but these changes the save, so
  // a screen that the event opens starts from the record the event last loaded or saved, as it
  // would read it back from the file, without reading the file again.
  std::optional<GameState> loadRecord();
  bool saveRecord(const GameState& record);
  // Saves the record for a screen change, which need not wait for the disk: the screens the
  // event opens see the record at once while a front end may still be writing it. False (its
  // box is the caller's, as for saveRecord) when the save failed at once.
  bool startSavingRecord(const GameState& record);
  // Waits for a save that startSavingRecord left on its way, between events, as a front end does
  // before it shows a new window. When it has failed: its box over the windows as they were,
  // then the program ended with no screen left.
  void settle();

 private:
  struct Step {
    enum Kind { Open, Close, Front, End } kind;
    std::string screenName;
    const Screen* screen = nullptr;
  };

  class Boxes : public Dialogs {
   public:
    explicit Boxes(App& app) : app_(app) {}
    void message(std::string text, std::function<void()> then) override;
    void ask(std::string text, std::function<void(bool)> then) override;

   private:
    App& app_;
  };
  struct WaitingBox {
    Box box;
    std::function<void(bool)> then;
    bool told = false;  // the host has heard of it
  };

  // Runs the host's request as said at replaceAll.
  void hostEvent(const std::function<void()>& event);
  // A failed save's box, the program ended once the event is over.
  void failSave();
  // Waits for a save that startSavingRecord left on its way, inside an event; every later save,
  // read of the file, box and event waits for it first. When it has failed: its box, the
  // program ended once the event is over, and false.
  bool settleSave();
  // The screen in front if it has this id and no event is running, or null.
  Screen* takingInput(ScreenId id) const;
  void run(const std::function<void()>& event);
  // Performs the hand-offs the event asked for, up to a box that waits; then ends the event.
  void finishEvent();
  void perform(const Step& step);
  // A box of the game's, unless a failed save or the end of the program stops it.
  void post(std::string text, bool yesNo, std::function<void(bool)> then);
  void showBox(std::string text, bool yesNo, std::function<void(bool)> then);
  // Tells the host of the box in front if it has not heard of it.
  void tellHost();
  // Runs `next` once the boxes now open have been answered.
  void afterBoxes(std::function<void()> next);
  std::vector<std::unique_ptr<Screen>>::iterator locate(const Screen* screen);

  Services services_;
  const ScreenRegistry& registry_;
  std::vector<std::unique_ptr<Screen>> screens_;
  std::vector<Step> pending_;
  size_t nextStep_ = 0;  // the first hand-off not yet performed
  std::vector<std::string> unknownScreens_;
  std::optional<GameState> eventRecord_;  // the save as the running event last read or wrote it
  std::future<bool> pendingSave_;         // a screen change's save on its way to disk, if any
  Boxes dialogs_{*this};
  std::deque<WaitingBox> boxes_;  // the open box first
  int lastBoxId_ = 0;
  std::mt19937 fillerEngine_;
  // The save file's filler numbers: a source of their own that never touches the game's rolls.
  FillerSource fillers_;
  bool ended_ = false;
  bool running_ = false;      // an event is under way, its box unanswered or its code running
  bool inEventCode_ = false;  // the event's own code (a handler, a load, a box's answer) runs
};

}  // namespace tv
