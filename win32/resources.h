#pragma once

#include "accessibility.h"
#include "art.h"
#include "fonts.h"

#include <windows.h>

namespace knuffeloor::win32 {

// What both windows draw with, made once for the program's run: the fonts,
// the pictures, the program's icon and the accessibility annotations.
class Resources {
  public:
    explicit Resources(HINSTANCE instance);
    ~Resources();
    Resources(const Resources &) = delete;
    Resources &operator=(const Resources &) = delete;

    HINSTANCE instance() const { return m_instance; }
    HICON icon() const { return m_icon; }
    HICON smallIcon() const { return m_smallIcon; }
    // The program's icon made afresh at a size in pixels; the caller destroys it.
    HICON loadIcon(int width, int height) const;
    Fonts &fonts() { return m_fonts; }
    ArtCache &art() { return m_art; }
    Accessibility &accessibility() { return m_accessibility; }

  private:
    HINSTANCE m_instance;
    HICON m_icon;
    HICON m_smallIcon;
    Fonts m_fonts;
    ArtCache m_art;
    Accessibility m_accessibility;
};

} // namespace knuffeloor::win32
