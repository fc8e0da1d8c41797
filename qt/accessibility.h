#pragma once

namespace knuffeloor {

// Installs, once, how assistive technology sees the windows' own controls:
// the main window as a window whose decorative pictures are left out, a
// picture as a graphic, and the speech label as a status bar that announces
// each line (AccessibleWindow, AccessibleSpeech). Qt asks a factory only when
// it was installed after the QApplication, so the controls call this as they
// are built, never earlier.
void installAccessibility();

} // namespace knuffeloor
