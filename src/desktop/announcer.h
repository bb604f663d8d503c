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
  const QString& news() const { return news_; }

 private:
  QString news_;
};

}  // namespace tv::desktop
