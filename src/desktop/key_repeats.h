// Held keys as X delivers them: a release and a press with the same time stamp for every repeat,
// of which Qt marks only those whose press is already queued as auto-repeat.
#pragma once

#include <QtGlobal>
#include <vector>

class QKeyEvent;

namespace tv::desktop {

class KeyRepeats {
 public:
  // Notes a release; says whether a press repeats a key held down (a press at the very time its
  // key was let go is one too).
  bool repeats(const QKeyEvent& key);

 private:
  struct Release {
    int key;
    quint64 at;
  };
  std::vector<Release> released_;  // the latest release of each key
};

}  // namespace tv::desktop
