#include "desktop/no_display.h"

#include <cstdio>
#include <cstdlib>

namespace tv::desktop {

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

std::vector<HeldMessage> held;

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // What Qt said before (which platform it could not reach) would only repeat this line.
    std::fprintf(stderr, "%s\n", kNoDisplayText);
    std::_Exit(1);
  }
  held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

NoDisplayGuard::NoDisplayGuard() : previous_(qInstallMessageHandler(hold)) {}

NoDisplayGuard::~NoDisplayGuard() {
  qInstallMessageHandler(previous_);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace tv::desktop
