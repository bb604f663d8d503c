// One window for one open screen: builds a widget for every control of its table and, after
// every event, applies what changed in the table, with the focus, the held icon and the news the
// session reports. Its keyboard part (the Tab chain, the focus, the held icon) is in
// screen_window_keyboard.cpp.
#pragma once

#include <QLabel>
#include <QWidget>
#include <optional>
#include <vector>

#include "desktop/fonts.h"
#include "desktop/hero_name.h"
#include "ui/control.h"
#include "ui/screen.h"
#include "ui/session.h"

namespace tv::desktop {

class Announcer;
class ControlLabel;
class Desktop;
class FocusMark;

class ScreenWindow : public QWidget {
 public:
  // `opening`: where the focus starts and what a screen reader is told once the window is up.
  ScreenWindow(Desktop& desktop, const Screen& screen, const WindowUpdate& opening);

  // The window names its screen by id only: the screen may close while input for the window
  // is still on its way.
  ScreenId screenId() const { return screenId_; }
  // Brings the widgets up to date with the screen's control table, moves the focus where the
  // session says (once, straight to the control that now matters) and has the news read out.
  void refresh(const Screen& screen, const WindowUpdate& update);
  // Whether a screen reader is told of changes to the window's controls: from the moment the
  // window has shown until it hides.
  bool heardByReaders() const { return shown_ && isVisible(); }
  // What tells a screen reader the news.
  const Announcer& announcer() const { return *announcer_; }
  // The player's last input came from the keyboard (or else the mouse): the focus mark shows.
  void noteKeyboardInUse(bool inUse);
  // The name of the control whose widget is or holds `widget`; empty for the window itself.
  std::string controlHolding(const QWidget* widget) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The window's first activation reads out the news it opened with.
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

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
  // The palette of a control in no frame with colours of its own.
  const QPalette& ownPalette(const Control& c);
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

  // Gives the focus to the control at `index` (whose widget it has), or to the window itself (no
  // control) for none; `byTab` as Tab gives it.
  void moveFocusTo(std::optional<size_t> index, bool byTab = false);

  // Links the focusable widgets in reading order.
  void orderTabStops(const Screen& screen);
  const Item* focusedItem() const;
  // Draws the icon held from the keyboard (none where empty) as held.
  void showHeld(const std::string& held);

  Desktop& desktop_;
  ScreenId screenId_;
  HeroName heroName_;  // drawn cut where it is too long to show whole
  std::vector<Item> items_;
  SharedFonts fonts_;
  Font sharedFont_;
  Color sharedFore_;  // none where the controls in no frame share no text colour
  Color background_;
  QPalette plainPalette_;  // the window's palette without the shared text colour
  // The palettes of controls in no frame with colours of their own, one for each pair of colours.
  std::vector<std::pair<std::pair<Color, Color>, QPalette>> ownPalettes_;
  qreal pictureRatio_ = 1;  // the device pixel ratio pictures are made for, asked once per event
  bool tabStopsMoved_ = false;
  FocusMark* mark_ = nullptr;
  Announcer* announcer_ = nullptr;
  QStringList openingNews_;  // read out when the window is first activated
  bool shown_ = false;       // set once its controls have shown with it
};

}  // namespace tv::desktop
