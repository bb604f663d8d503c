// One window for one open screen: builds a widget for every control of its table and, after
// every event, applies what changed in the table.
#pragma once

#include <QWidget>
#include <vector>

#include "ui/control.h"
#include "ui/screen.h"

namespace tv::desktop {

class Desktop;

class ScreenWindow : public QWidget {
 public:
  ScreenWindow(Desktop& desktop, Screen& screen);

  Screen& screen() { return screen_; }
  // Brings the widgets up to date with the control table.
  void refresh();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Item {
    Control shown;  // the control as the widget shows it
    QWidget* widget = nullptr;
  };

  QWidget* makeWidget(const Control& control, QWidget* parent);
  void apply(const Control& now, Item& item, bool first);
  void applyPicture(const Control& now, QWidget* widget);
  void onDrop(const std::string& target, const QString& payload);

  Desktop& desktop_;
  Screen& screen_;
  std::vector<Item> items_;
};

}  // namespace tv::desktop
