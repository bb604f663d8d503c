// Qt keys translated to the key codes the screens expect (the cursor keys are 37..40).
#pragma once

namespace tv::desktop {

// The key code for a Qt::Key; 0 for a key without one.
int keyCodeFor(int qtKey);
// The modifier state the screens expect: 1 Shift, 2 Ctrl, 4 Alt.
int shiftStateFor(int qtModifiers);

}  // namespace tv::desktop
