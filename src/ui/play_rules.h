// The rules of playing a window that are not rules of the game: what a screen reader names a
// control by, which controls the keyboard focus visits, and which held keys are ignored. Both
// front ends follow them.
#pragma once

#include <string_view>

#include "ui/control.h"
#include "ui/keys.h"

namespace tv {

// What a screen reader names a control by: its own spoken name, else its whole caption, else its
// tip.
std::string_view spokenName(const Control& c);

// Labels and pictures take the focus when they do something (a click, a drag or a drop) or are
// there to be read (Control::readOnFocus); frames
// and rectangles never do; buttons, options, lists and text boxes always.
bool takesFocus(const Control& c, bool clickable);

// Text boxes and lists keep Space and Enter for typing.
bool typesText(const Control& c);

// A key held down repeats; only its first press may activate a control or answer a box (Enter,
// Space, Escape), so that a key held a little long does not answer the question its first press
// brought up. Space still repeats in a text.
bool ignoresRepeat(const KeyPress& press, bool intoText);

}  // namespace tv
