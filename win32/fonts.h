#pragma once

#include "gdi.h"
#include "model/control.h"

#include <windows.h>

#include <string>
#include <vector>

namespace knuffeloor::win32 {

// The windows' fonts, every one bold. "Comic Sans MS" where Windows has it;
// otherwise Comic Neue Bold, which knuffeloor.exe carries and adds for itself
// alone. Each font is made once for each density.
class Fonts {
  public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts &) = delete;
    Fonts &operator=(const Fonts &) = delete;

    // The font of a control at `dpi`; it lives as long as this object.
    HFONT get(const model::Font &font, UINT dpi);

    // The face that stands in for a family of the window description.
    std::wstring face(std::string_view family) const;

    // The height of a font in pixels: points at `dpi`, rounded.
    static int pixelHeight(double points, UINT dpi);

  private:
    struct Made {
        std::wstring face;
        double points;
        UINT dpi;
        Font font;
    };
    std::vector<Made> m_made;
    bool m_haveComicSans = false;
    HANDLE m_embedded = nullptr;
};

} // namespace knuffeloor::win32
