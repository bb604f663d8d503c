// What a screen reader is told of the game's own widgets: a window is a frame named by its
// title, a picture or label that does something is a button it can press, the news line is a
// notification, and a text field is read whole (accessible_text_field.h).
#pragma once

namespace tv::desktop {

// Installs the accessible interfaces; once is enough, more often does no harm.
void installAccessibleControls();

}  // namespace tv::desktop
