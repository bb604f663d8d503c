// The window's news line for a screen reader: an unseen notification that is shown again with
// every piece of news, which screen readers read out as it shows, whatever has the focus.
#pragma once

#include <QWidget>

namespace tv::desktop {

class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* window);

  // Reads the lines out, in order, as one piece of news.
  void say(const QStringList& lines);
  // The last news, and how many pieces were told since the window opened.
  const QString& news() const { return news_; }
  int told() const { return told_; }

 private:
  QString news_;
  int told_ = 0;
};

}  // namespace tv::desktop
