// The sizes of labels that size themselves to their text. Laying a text out to measure it costs
// more than building its label, so each text is measured once in each font and alignment, the
// first time a window shows it.
#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QSize>
#include <QString>

namespace tv::desktop {

class LabelSizes {
 public:
  // The size `label` takes for its text, as its own size hint gives it: the label shows plain
  // text on one line and has no frame, margins or indent of its own.
  QSize fitted(const QLabel& label);

 private:
  struct Key {
    QFont font;
    QString text;
    int alignment;
    bool operator==(const Key&) const = default;
    friend size_t qHash(const Key& key, size_t seed = 0) {
      return qHashMulti(seed, key.font, key.text, key.alignment);
    }
  };
  QHash<Key, QSize> sizes_;
};

}  // namespace tv::desktop
