#include "desktop/key_repeats.h"

#include <QKeyEvent>
#include <algorithm>

namespace tv::desktop {

bool KeyRepeats::repeats(const QKeyEvent& key) {
  const auto latest = std::find_if(released_.begin(), released_.end(),
                                   [&](const Release& r) { return r.key == key.key(); });
  if (key.type() == QEvent::KeyRelease) {
    if (latest == released_.end()) {
      released_.push_back({key.key(), key.timestamp()});
    } else {
      latest->at = key.timestamp();
    }
    return false;
  }
  // Only the window system's own events (with a scan code and a time) come as such pairs: a
  // test's made-up release and press may share a millisecond, and the copies a screen reader's
  // bridge hands on carry no time at all.
  return key.isAutoRepeat() || (key.nativeScanCode() != 0 && key.timestamp() != 0 &&
                                latest != released_.end() && latest->at == key.timestamp());
}

}  // namespace tv::desktop
