#include "desktop/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace tv::desktop {

int QtDialogs::show(const std::string& text, bool yesNo) {
  if (bringUpToDate_) bringUpToDate_();
  const auto buttons = yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
  QMessageBox box(QMessageBox::NoIcon, "TALVERON", QString::fromStdString(text), buttons,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  if (yesNo) {
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  }
  return box.exec();
}

void QtDialogs::message(const std::string& text) {
  show(text, false);
}

bool QtDialogs::ask(const std::string& text) {
  return show(text, true) == QMessageBox::Yes;
}

}  // namespace tv::desktop
