// One window for one open screen: builds a widget for every control of its table and, after
// every event, applies what changed in the table. Its keyboard part (focus, activation, icons
// held in battle) is in screen_window_keyboard.cpp.
#pragma once

#include <QLabel>
#include <QWidget>
#include <optional>
#include <vector>

#include "desktop/hero_name.h"
#include "ui/control.h"
#include "ui/screen.h"

namespace tv::desktop {

class Announcer;
class ControlLabel;
class Desktop;
class FocusMark;

class ScreenWindow : public QWidget {
 public:
  ScreenWindow(Desktop& desktop, const Screen& screen);

  // The window names its screen by id only: the screen may close while input for the window
  // is still on its way.
  ScreenId screenId() const { return screenId_; }
  // Brings the widgets up to date with the screen's control table. A control that hides or is
  // disabled while it has the focus hands it on, once, to the control that now matters; news
  // that appeared is read out by a screen reader.
  void refresh(const Screen& screen);
  // Whether a screen reader is told of changes to the window's controls: from the moment the
  // window has shown until it hides.
  bool heardByReaders() const { return shown_ && isVisible(); }
  // What tells a screen reader the news.
  const Announcer& announcer() const { return *announcer_; }
  // The player's last input came from the keyboard (or else the mouse): the focus mark shows.
  void noteKeyboardInUse(bool inUse);
  // Where a key press goes in a window whose screen previews keys. Tab and Shift+Tab move the
  // focus and Space and Enter activate the focused control; every other key goes to the screen.
  // While a control has the focus, a Shift press waits to see whether Tab follows: with any other
  // key the screen gets the Shift first.
  struct PreviewedKey {
    bool toScreen = false;
    bool keptShiftFirst = false;
  };
  PreviewedKey previewKey(const QKeyEvent& press);
  // A Shift that was kept and went up with no other key pressed: the screen gets it after all.
  bool releasesLoneShift(const QKeyEvent& release);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The window's first activation reads out the news it opened with.
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Space and Enter activate the focused control; in battle 1, 2 and 3 drop a held icon on a
  // drop area and Escape puts it back; otherwise Enter and Escape press the buttons the screen
  // gives them.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Item {
    Control shown;                // the control as its widget shows it, once it has one
    QWidget* widget = nullptr;    // none until a control that opened hidden is first shown
    bool clickable = false;       // the screen has a handler for its clicks
    std::optional<size_t> frame;  // the item whose widget holds this one's
    // A list's name, for screen readers, which name an editable list by the label it is the
    // buddy of (and by its text otherwise); never shown.
    QLabel* spokenLabel = nullptr;
  };

  // Gives the window the font and the text colour that most of the controls in no frame have, so
  // that those controls need none of their own.
  void shareFontAndColors(const Screen& screen);
  // A control in no frame whose colours are the window's: it needs no palette of its own.
  bool takesWindowColors(const Control& c) const;
  // Makes the widget of the control at `index`, in its frame's widget where it has a frame.
  void makeItemWidget(const Screen& screen, size_t index);
  QWidget* makeWidget(const Control& control, QWidget* parent);
  // Makes and shows the widget of a control that opened hidden, now shown for the first time.
  void showFirstTime(const Screen& screen, size_t index);
  void apply(const Control& now, Item& item, bool first);
  // What a screen reader names the control by.
  void nameForReaders(const Control& now, Item& item);
  void applyPicture(const Control& now, QWidget* widget);
  // The caption, with the hero's name cut if it is too long to show whole.
  void showText(const Control& now, ControlLabel* label);
  void onDrop(const std::string& target, const QString& payload);

  // The shown, enabled button the key presses, or null.
  const Control* buttonForKey(const Screen& screen, int key) const;

  // The shown, enabled control the focus goes to when the window opens or the focus is lost, or
  // null.
  const Item* focusTarget(const Screen& screen) const;
  // The first control the screen names for the focus that can take it now, whether or not it
  // has its widget yet.
  std::optional<size_t> namedFocusTarget(const Screen& screen) const;
  // The lines a screen reader is to read out for the screen's changes since the last refresh:
  // called before the widgets change.
  QStringList newsIn(const Screen& screen, const Item* focused) const;
  // Gives the focus to the item, or to the window itself (no control) for null.
  void moveFocusTo(const Item* item);

  // Links the focusable widgets in reading order.
  void orderTabStops();
  const Item* focusedItem() const;
  // Does from the keyboard what a click does; an icon that can be dragged is picked up or put
  // back instead, and a drop area takes the icon held.
  void activate(const Item& item);
  void hold(const std::string& control);
  void dropHeld(const std::string& target);
  // The n-th drop area shown, counted from 1 in reading order, or null.
  const Item* dropArea(int n) const;

  Desktop& desktop_;
  ScreenId screenId_;
  HeroName heroName_;  // drawn cut where it is too long to show whole
  std::vector<Item> items_;
  Font sharedFont_;
  Color sharedFore_;  // none where the controls in no frame share no text colour
  Color background_;
  QPalette plainPalette_;   // the window's palette without the shared text colour
  qreal pictureRatio_ = 1;  // the device pixel ratio pictures are made for, asked once per event
  std::vector<size_t> tabStops_;  // focusable items in reading order
  bool tabStopsMoved_ = false;
  bool shiftKept_ = false;
  std::string held_;  // the icon picked up from the keyboard
  FocusMark* mark_ = nullptr;
  Announcer* announcer_ = nullptr;
  QStringList openingNews_;  // read out when the window is first activated
  bool shown_ = false;       // set once its controls have shown with it
};

}  // namespace tv::desktop
