// A desktop program started where no display can be reached: Qt would end it with a fatal
// message and an abort; the game ends with one clear line and status 1 instead.
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace tv::desktop {

// Watches Qt's messages while it exists (around the construction of the application object):
// a fatal one ends the program as above; the others are passed on when it goes.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

 private:
  QtMessageHandler previous_;
};

inline constexpr const char* kNoDisplayText =
    "talveron: no display to show the game on (is DISPLAY or WAYLAND_DISPLAY set?)";

}  // namespace tv::desktop
