#include "desktop/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace tv::desktop {

namespace {

int showBox(const std::string& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(QMessageBox::NoIcon, "TALVERON", QString::fromStdString(text), buttons,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  if (buttons & QMessageBox::No) {
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  }
  return box.exec();
}

}  // namespace

void QtDialogs::message(const std::string& text) {
  showBox(text, QMessageBox::Ok);
}

bool QtDialogs::ask(const std::string& text) {
  return showBox(text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace tv::desktop
