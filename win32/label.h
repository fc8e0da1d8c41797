#pragma once

#include <windows.h>

#include <string>

namespace knuffeloor::win32 {

// A line of text as both front ends lay it out: the font's typographic
// ascent and descent. Windows draws a line from its own, taller, ascent;
// `baselineShift` moves the text so that its baseline falls where the
// typographic ascent puts it.
struct LineMetrics {
    int height = 0;
    int baselineShift = 0;
    // Of the font selected into `dc`.
    static LineMetrics of(HDC dc);
};

// A label of the windows: a Static control whose window draws it
// (SS_OWNERDRAW), so that it can be transparent over the pictures behind it.
// Its text is its window text; clicks go through it to what lies beneath.
class Label {
  public:
    static constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_OWNERDRAW;

    struct Look {
        HFONT font = nullptr;
        COLORREF colour = 0;
        bool bordered = false;
        UINT dpi = 96;
    };
    // The text left-aligned from the top, wrapped at spaces and cut off at
    // the edges, an "&" shown as the underline of the character after it,
    // always: no label has an access key whose cue Windows would hide (the
    // pet's lines have "&" in them);
    // with a single-line border, the text inside it.
    static void draw(HDC dc, const RECT &box, const std::wstring &text, const Look &look);
};

} // namespace knuffeloor::win32
