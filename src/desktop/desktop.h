// The desktop front end: the application object, one window per open screen, key preview and
// the end of the program.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/click_guard.h"
#include "desktop/key_repeats.h"
#include "desktop/label_sizes.h"
#include "desktop/picture_cache.h"
#include "ui/app.h"
#include "ui/session.h"

namespace tv::desktop {

class ScreenWindow;

class Desktop : public QObject {
 public:
  // Shows the screens of `app`, which outlives the desktop.
  explicit Desktop(App& app);
  ~Desktop() override;

  // Opens the title screen.
  void start();
  App& app() { return app_; }
  // The player's side of the game: focus, keys and news, for every window.
  Session& session() { return session_; }
  // Opens windows for new screens, drops those of closed ones, refreshes the rest and quits
  // when no screen is left. Runs after every event; a driver that changes the application
  // itself calls it too. While a box is open the windows show what the event has done so far
  // under the box: new windows wait, hidden, and closed ones stay until it has been answered.
  void sync();
  PictureCache& pictures() { return pictures_; }
  LabelSizes& labelSizes() { return labelSizes_; }
  // The window of the open screen with this name, or null.
  ScreenWindow* windowOf(const std::string& screenName) const;

  // Events from the windows, each naming its screen by id, so that input still queued for the
  // window of a closed screen is dropped by the application; each is followed by bringing the
  // windows up to date.
  void click(ScreenId screen, const std::string& control);
  void drop(ScreenId screen, const std::string& target, const std::string& source);
  void setText(ScreenId screen, const std::string& control, const std::string& text);
  void closeBox(ScreenId screen);
  // What Space or Enter does on the control, from a screen reader's press.
  void activate(ScreenId screen, const std::string& control);
  // The player answered the box numbered `box` with its button or its window's close box.
  void answerBox(int box, bool yes);
  // The box on the screen, or null.
  QMessageBox* box() const { return box_.get(); }

 protected:
  // Every key press in a screen's window goes to the session first, which leaves to the focused
  // control only what it types. The second click of a double-click never reaches what the first
  // one brought up, nor a held key's repeats a control or a box. Tells the session where the
  // platform moved the focus, and notes whether the player last used the keyboard or the mouse.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where a window stood: its frame, the margins its decorations add around it, and its screen.
  struct Place {
    QRect frame;
    QMargins decoration;
    QScreen* screen;
  };
  static Place placeOf(const QWidget& window);
  // The shown window of the nearest screen opened before this window's, if any.
  const QWidget* shownWindowBelow(const ScreenWindow& window) const;
  // Puts a new window beside the window still shown under it, else where the previous one
  // stood, else in the middle of the screen.
  void place(ScreenWindow& window, const std::optional<Place>& previous) const;
  // Takes the session's update: builds the windows of new screens, hidden, and keeps what the
  // others and the box are to do until they are drawn, right after.
  void takeUpdate();
  // Brings the windows of the open screens up to date with what they are to do.
  void refreshWindows();
  // Draws the open box over the active window, with the focus where the session says.
  void drawBox(const BoxUpdate& update);
  void dropBox();
  KeyPress pressOf(const QKeyEvent& key);
  // A key press or release in a screen's window or the box, given to the session; whether it
  // was used.
  bool keyFor(ScreenId screen, const QKeyEvent& key);

  App& app_;
  Session session_{app_};
  // What the windows of open screens are still to do, by screen, and the box.
  std::map<ScreenId, WindowUpdate> pending_;
  std::optional<BoxUpdate> boxPending_;
  // Windows built and not shown yet.
  std::vector<ScreenId> unshown_;
  // The windows are being brought up to date: the focus moves there are the session's own.
  bool applying_ = false;
  PictureCache pictures_;
  LabelSizes labelSizes_;
  ClickGuard clickGuard_;
  KeyRepeats keyRepeats_;
  std::map<ScreenId, std::unique_ptr<ScreenWindow>> windows_;
  // The box on the screen and its number; made after the windows, as it stands over one of them.
  std::unique_ptr<QMessageBox> box_;
  int boxShown_ = 0;
  // The player's last input was a key, or there was none yet: a new window shows its focus mark.
  bool keyboardInUse_ = true;
};

}  // namespace tv::desktop
