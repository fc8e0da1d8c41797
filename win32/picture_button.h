#pragma once

#include "art.h"

#include <windows.h>

namespace knuffeloor::win32 {

// A push button that shows a picture centred above its caption, drawn by the
// window that owns it (BS_OWNERDRAW) in the classic grey of the care
// pictures' own background: the raised bevel, sunk while pressed, the access
// key underlined unless Windows hides the keyboard cues, a focus rectangle,
// and picture and caption greyed while disabled.
class PictureButton {
  public:
    static constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_OWNERDRAW;

    // Every press is a press: a quick second click of the mouse clicks the
    // button again, where an owner-drawn button would only report a double
    // click.
    static void prepare(HWND button);

    // The default button of a window wears an extra black frame.
    static void draw(const DRAWITEMSTRUCT &item, const Art &picture, HFONT font, UINT dpi, bool isDefault);
};

} // namespace knuffeloor::win32
