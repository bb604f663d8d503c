#include "desktop/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace tv::desktop {

std::unique_ptr<QMessageBox> makeBox(const std::string& text, bool yesNo, QWidget* parent) {
  const auto buttons = yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, "TALVERON",
                                           QString::fromStdString(text), buttons, parent);
  box->setTextFormat(Qt::PlainText);
  // The game speaks Japanese whatever the locale: the buttons say so themselves rather than
  // depend on a translation being installed.
  if (yesNo) {
    box->button(QMessageBox::Yes)->setText("はい");
    box->button(QMessageBox::No)->setText("いいえ");
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
  } else {
    box->button(QMessageBox::Ok)->setText("OK");
  }
  return box;
}

int QtDialogs::show(const std::string& text, bool yesNo) {
  if (bringUpToDate_) bringUpToDate_();
  return makeBox(text, yesNo, QApplication::activeWindow())->exec();
}

void QtDialogs::message(const std::string& text) {
  show(text, false);
}

bool QtDialogs::ask(const std::string& text) {
  return show(text, true) == QMessageBox::Yes;
}

}  // namespace tv::desktop
