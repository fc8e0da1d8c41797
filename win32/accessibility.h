#pragma once

#include <windows.h>

#include <string>

struct IAccPropServices;

namespace knuffeloor::win32 {

// What assistive technology is told about the controls beyond what Windows'
// own accessibility of buttons, statics and edits says (MSAA, oleacc): names
// that no window text gives, the balloon left out, and the speech label as a
// live region that announces each new line. Where the annotation service
// cannot be had, the controls keep Windows' own description.
class Accessibility {
  public:
    Accessibility();
    ~Accessibility();
    Accessibility(const Accessibility &) = delete;
    Accessibility &operator=(const Accessibility &) = delete;

    void setName(HWND control, const std::wstring &name);
    // What it says more of the control, read after its name.
    void setDescription(HWND control, const std::wstring &description);
    // A picture, not text.
    void setGraphic(HWND control);
    // Decoration: not shown to assistive technology at all.
    void hide(HWND control);
    // Changes to the control's text are read out politely.
    void makeLiveRegion(HWND control);
    // Every annotation of the control taken back, before it is destroyed: the
    // service keeps them by window handle, which Windows hands out again.
    void forget(HWND control);
    // The live region's text has changed: one announcement.
    static void announce(HWND control);

  private:
    IAccPropServices *m_services = nullptr;
};

} // namespace knuffeloor::win32
