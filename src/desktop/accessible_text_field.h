// What a screen reader is told of a one-line text field (the hero's name, the typed part of the
// birthday lists): its text, caret and selection as the toolkit tells them, with two mends.
// - Its text is one run of attributes. The toolkit's own field gives every character a run of
//   length zero, and Orca, reading a line by its runs, leaves the last character out ("アレ" for
//   "アレン").
// - Text a screen reader inserts or deletes is typed into the field, as keys would type it: the
//   field's length limit holds and the game hears of the change.
#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace tv::desktop {

QAccessibleInterface* accessibleTextField(QLineEdit* field);

}  // namespace tv::desktop
