// One window for one open screen: builds a widget for every control of its table and, after
// every event, applies what changed in the table.
#pragma once

#include <QWidget>
#include <vector>

#include "ui/control.h"
#include "ui/screen.h"

namespace tv::desktop {

class ControlLabel;
class Desktop;

class ScreenWindow : public QWidget {
 public:
  ScreenWindow(Desktop& desktop, const Screen& screen);

  // The window names its screen by id only: the screen may close while input for the window
  // is still on its way.
  ScreenId screenId() const { return screenId_; }
  // Brings the widgets up to date with the screen's control table.
  void refresh(const Screen& screen);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter and Escape press the buttons the screen gives them.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Item {
    Control shown;  // the control as the widget shows it
    QWidget* widget = nullptr;
  };

  QWidget* makeWidget(const Control& control, QWidget* parent);
  void apply(const Control& now, Item& item, bool first);
  void applyPicture(const Control& now, QWidget* widget);
  // The caption, with the hero's name cut if it is too long to show whole.
  void showText(const Control& now, ControlLabel* label);
  void onDrop(const std::string& target, const QString& payload);

  // The shown, enabled button the key presses, or null.
  const Control* buttonForKey(const Screen& screen, int key) const;

  Desktop& desktop_;
  ScreenId screenId_;
  QString heroName_;  // drawn cut where it is too long to show whole
  std::vector<Item> items_;
};

}  // namespace tv::desktop
