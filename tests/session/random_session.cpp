// A long session of random player events against the headless game, checking the game's
// invariants after every event. Run under AddressSanitizer and UndefinedBehaviorSanitizer.
//
//   talveron-random-session [SEED [EVENTS]]
//
// A failure prints the seed and the event number; running again with that seed replays it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/cursor_keys.h"
#include "screens/registry.h"
#include "state/save_file.h"
#include "ui/app.h"

namespace {

namespace fs = std::filesystem;

// Every box answered as it opens, questions with はい two times in three.
class SeededDialogs : public tv::BoxHost {
 public:
  explicit SeededDialogs(std::mt19937_64& rng) : rng_(rng) {}
  void opened(tv::App& app) override {
    const tv::Box box = *app.openBox();
    app.answerBox(box.id, !box.yesNo || rng_() % 3 != 0);
  }

 private:
  std::mt19937_64& rng_;
};

class SeededRandom : public tv::Random {
 public:
  explicit SeededRandom(std::mt19937_64& rng) : rng_(rng) {}
  int roll(int n) override { return std::uniform_int_distribution<int>(1, n)(rng_); }
  void reseed() override {}

 private:
  std::mt19937_64& rng_;
};

// Slots that no rule of the game lets fall below zero.
constexpr int kNeverNegative[] = {tv::slot::strength,      tv::slot::intellect,
                                  tv::slot::agility,       tv::slot::vitality,
                                  tv::slot::magic,         tv::slot::insight,
                                  tv::slot::spirit,        tv::slot::focus,
                                  tv::slot::charm,         tv::slot::level,
                                  tv::slot::exp,           tv::slot::expNext,
                                  tv::slot::gold,          tv::slot::hp,
                                  tv::slot::maxHp,         tv::slot::mp,
                                  tv::slot::maxMp,         tv::slot::potionA,
                                  tv::slot::potionB,       tv::slot::potionC,
                                  tv::slot::magicPotionA,  tv::slot::magicPotionB,
                                  tv::slot::magicPotionC,  tv::slot::spiritAttack,
                                  tv::slot::spiritDefence, tv::slot::spiritAgility,
                                  tv::slot::spiritSpirit,  tv::slot::spiritCharm};

// Slots a screen may change as it loads: location, the weapon-name words, the final unlock.
bool changedByLoad(int slot) {
  return slot == tv::slot::location ||
         (slot >= tv::slot::weaponNameA && slot <= tv::slot::weaponGrade) ||
         slot == tv::slot::finalSkillUnlock;
}

class Session {
 public:
  Session(uint64_t seed, fs::path dir)
      : seed_(seed), rng_(seed), dialogs_(rng_), random_(rng_), dir_(std::move(dir)) {}

  // Runs `events` events; returns false after printing the first broken invariant.
  bool run(long events) {
    for (event_ = 1; event_ <= events; ++event_) {
      if (!app_ || app_->ended() || !app_->front()) {
        restart();
        if (!check()) return false;  // the screen that opened matches the file it loaded
      }
      if (!app_->ended() && app_->front()) {
        ++eventsOn_[app_->front()->name()];
        act(*app_->front());
      }
      if (!check()) return false;
    }
    return true;
  }

 private:
  void restart() {
    app_ = std::make_unique<tv::App>(tv::Services{dialogs_, random_, tv::saveFolder(dir_)},
                                     tv::gameScreens());
    seen_.clear();
    // Mostly from the title, as a player starts; now and then straight into a screen that
    // loads the save file, as a hand-off would.
    if (fs::exists(dir_ / tv::kSaveFileName) && rng_() % 4 == 0) {
      const auto& screens = tv::gameScreens().screens;
      auto it = screens.begin();
      std::advance(it, rng_() % screens.size());
      app_->replaceAll(it->first);
    } else {
      app_->start();
    }
  }

  void act(tv::Screen& screen) {
    std::vector<const tv::Control*> clickable, draggable, drops, editable;
    for (const tv::Control& c : screen.controls()) {
      if (!screen.isShown(c) || !screen.isActive(c)) continue;
      if (c.kind == tv::ControlKind::TextBox || c.kind == tv::ControlKind::ComboBox) {
        editable.push_back(&c);
      } else if (c.kind != tv::ControlKind::Frame && c.kind != tv::ControlKind::Rectangle) {
        clickable.push_back(&c);
      }
      if (c.draggable) draggable.push_back(&c);
      if (c.dropTarget) drops.push_back(&c);
    }
    const int choice = static_cast<int>(rng_() % 100);
    if (choice == 0) {
      app_->closeBox(screen.id());  // the window's close box, now and then
    } else if (screen.keyPreview() && choice < 60) {
      // Mostly the cursor keys; now and then another key.
      const int code = rng_() % 10 == 0 ? 65 + static_cast<int>(rng_() % 26)
                                        : tv::kKeyLeft + static_cast<int>(rng_() % 4);
      app_->keyDown(screen.id(), code, 0);
    } else if (!draggable.empty() && !drops.empty() && choice < 75) {
      app_->drop(screen.id(), pick(drops)->name, pick(draggable)->name);
    } else if (!editable.empty() && choice < 80) {
      const tv::Control* box = pick(editable);
      const std::string texts[] = {"", "1", "12", "31", "32", "ア", "アレン", "x,y", "13", " 7 "};
      app_->setText(screen.id(), box->name, texts[rng_() % std::size(texts)]);
    } else if (!clickable.empty()) {
      const tv::ScreenId clicked = screen.id();
      const std::string name = pick(clickable)->name;
      app_->click(clicked, name);
      // Now and then a double-click: the second click is sent to the same screen, which the
      // first one may have closed.
      if (rng_() % 8 == 0) lateClick(clicked, name);
    } else {
      app_->closeBox(screen.id());
    }
  }

  // A click for a screen that has closed since must change nothing at all.
  void lateClick(tv::ScreenId screen, const std::string& control) {
    if (app_->ended() || app_->find(screen)) {
      app_->click(screen, control);
      return;
    }
    std::vector<tv::ScreenId> before;
    for (const auto& open : app_->screens()) before.push_back(open->id());
    app_->click(screen, control);
    std::vector<tv::ScreenId> after;
    for (const auto& open : app_->screens()) after.push_back(open->id());
    if (after != before) lateClickChangedScreens_ = true;
  }

  template <class T>
  T pick(const std::vector<T>& from) {
    return from[rng_() % from.size()];
  }

  bool fail(const std::string& what) {
    std::fprintf(stderr, "random session: seed %llu, event %ld: %s\n",
                 static_cast<unsigned long long>(seed_), event_, what.c_str());
    return false;
  }

  bool check() {
    if (lateClickChangedScreens_) return fail("a click for a closed screen changed the screens");
    std::optional<tv::GameState> file;
    if (fs::exists(dir_ / tv::kSaveFileName)) {
      file = tv::loadGame(dir_);
      if (!file) return fail("tv_data does not load");
    }
    if (!app_) return true;
    for (const auto& screen : app_->screens()) {
      const tv::GameState* record = screen->record();
      if (!record) continue;
      const tv::GameState& s = *record;
      const std::string where = " on " + screen->name();
      if (s[tv::slot::hp] < 0 || s[tv::slot::hp] > s[tv::slot::maxHp]) {
        return fail("hp " + std::to_string(s[tv::slot::hp]) + " outside 0.." +
                    std::to_string(s[tv::slot::maxHp]) + where);
      }
      if (s[tv::slot::mp] < 0 || s[tv::slot::mp] > s[tv::slot::maxMp]) {
        return fail("mp " + std::to_string(s[tv::slot::mp]) + " outside 0.." +
                    std::to_string(s[tv::slot::maxMp]) + where);
      }
      for (int slot : kNeverNegative) {
        if (s[slot] < 0) {
          return fail("slot " + std::to_string(slot) + " wrapped to " + std::to_string(s[slot]) +
                      where);
        }
      }
      if (seen_.insert(screen->id()).second) {
        if (!file) return fail(screen->name() + " holds a record but there is no tv_data");
        for (int slot = 0; slot < tv::kSlotCount; ++slot) {
          if (!changedByLoad(slot) && s[slot] != (*file)[slot]) {
            return fail(screen->name() + " loaded slot " + std::to_string(slot) + " as " +
                        std::to_string(s[slot]) + ", the file holds " +
                        std::to_string((*file)[slot]));
          }
        }
        if (s.heroName != file->heroName) return fail(screen->name() + " loaded another name");
      }
    }
    return true;
  }

  uint64_t seed_;
  std::mt19937_64 rng_;
  SeededDialogs dialogs_;
  SeededRandom random_;
  fs::path dir_;
  std::unique_ptr<tv::App> app_;
  std::set<uint64_t> seen_;
  long event_ = 0;
  bool lateClickChangedScreens_ = false;

 public:
  // Events played on each screen.
  std::map<std::string, long> eventsOn_;
};

}  // namespace

int main(int argc, char** argv) {
  const uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20261212;
  const long events = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 100000;
  std::string pattern = (fs::temp_directory_path() / "tv-session.XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 2;
  Session session(seed, pattern);
  bool passed = session.run(events);
  fs::remove_all(pattern);
  // The session must have played on every screen, or it proves little.
  for (const auto& [name, factory] : tv::gameScreens().screens) {
    std::printf("  %-12s %ld events\n", name.c_str(), session.eventsOn_[name]);
    if (passed && session.eventsOn_[name] == 0) {
      std::fprintf(stderr, "random session: seed %llu never reached %s\n",
                   static_cast<unsigned long long>(seed), name.c_str());
      passed = false;
    }
  }
  if (passed) {
    std::printf("random session: seed %llu, %ld events, no fault\n",
                static_cast<unsigned long long>(seed), events);
  }
  return passed ? 0 : 1;
}
