#include "desktop/label_sizes.h"

namespace tv::desktop {

QSize LabelSizes::fitted(const QLabel& label) {
  Key key{label.font(), label.text(), static_cast<int>(label.alignment())};
  if (const auto it = sizes_.constFind(key); it != sizes_.constEnd()) return *it;
  return *sizes_.insert(std::move(key), label.sizeHint());
}

}  // namespace tv::desktop
