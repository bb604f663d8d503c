#include "desktop/message_boxes.h"

#include <QAbstractButton>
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

void StartBoxes::message(const std::string& text) {
  makeBox(text, false, nullptr)->exec();
}

bool StartBoxes::ask(const std::string& text) {
  return makeBox(text, true, nullptr)->exec() == QMessageBox::Yes;
}

}  // namespace tv::desktop
