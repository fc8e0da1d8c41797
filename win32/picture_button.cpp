#include "picture_button.h"

#include "dpi.h"
#include "gdi.h"
#include "label.h"

#include <algorithm>
#include <string>

namespace knuffeloor::win32 {

namespace {

constexpr COLORREF face = RGB(192, 192, 192);
constexpr COLORREF light = RGB(255, 255, 255);
constexpr COLORREF dark = RGB(128, 128, 128);
constexpr COLORREF shadow = RGB(0, 0, 0);
constexpr COLORREF captionColour = RGB(0, 0, 0);
constexpr COLORREF disabledCaption = RGB(128, 128, 128);

void fill(HDC dc, int left, int top, int width, int height, COLORREF colour)
{
    const RECT r{left, top, left + width, top + height};
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

// One ring of the bevel, `line` pixels wide: top and left in one colour,
// bottom and right in the other; the rectangle shrinks by the ring.
void ring(HDC dc, RECT &r, int line, COLORREF topLeft, COLORREF bottomRight)
{
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    fill(dc, r.left, r.bottom - line, width, line, bottomRight);
    fill(dc, r.right - line, r.top, line, height, bottomRight);
    fill(dc, r.left, r.top, width - line, line, topLeft);
    fill(dc, r.left, r.top, line, height - line, topLeft);
    InflateRect(&r, -line, -line);
}

} // namespace

void PictureButton::draw(const DRAWITEMSTRUCT &item, const Art &picture, HFONT font, UINT dpi, bool isDefault)
{
    const RECT bounds = item.rcItem;
    const BufferedDc buffer(item.hDC, bounds);
    const HDC dc = buffer.get();

    const bool sunken = item.itemState & ODS_SELECTED;
    const bool disabled = item.itemState & ODS_DISABLED;
    const int line = std::max(1, Dpi::scale(1, dpi));

    RECT r = bounds;
    if (isDefault)
        ring(dc, r, line, shadow, shadow);
    if (sunken) {
        ring(dc, r, line, shadow, light);
        ring(dc, r, line, dark, face);
    } else {
        ring(dc, r, line, light, shadow);
        ring(dc, r, line, face, dark);
    }
    fill(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, face);

    // The contents: a margin inside the bevel, shifted while pressed.
    RECT area = bounds;
    InflateRect(&area, -Dpi::scale(2, dpi), -Dpi::scale(2, dpi));
    if (sunken)
        OffsetRect(&area, line, line);

    // The caption at the foot, one line of the font's typographic height
    // (the Qt program's line, not the taller one of Windows' metrics), the
    // picture centred in what is left above it.
    const Selection selectFont(dc, font);
    const LineMetrics captionLine = LineMetrics::of(dc);
    RECT caption = area;
    caption.top = area.bottom - captionLine.height;
    const SIZE size = picture.size();
    const int width = Dpi::scale(size.cx, dpi);
    const int height = Dpi::scale(size.cy, dpi);
    const int left = area.left + (area.right - area.left - width) / 2;
    const int top = area.top + (caption.top - area.top - height) / 2;
    picture.draw(dc, RECT{left, top, left + width, top + height}, dpi,
                 disabled ? Art::Look::Disabled : Art::Look::Normal);

    const int length = GetWindowTextLengthW(item.hwndItem);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(item.hwndItem, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, disabled ? disabledCaption : captionColour);
    UINT format = DT_CENTER | DT_TOP | DT_SINGLELINE;
    if (item.itemState & ODS_NOACCEL)
        format |= DT_HIDEPREFIX;
    caption.top += captionLine.baselineShift;
    DrawTextW(dc, text.c_str(), length, &caption, format);

    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = bounds;
        InflateRect(&focus, -Dpi::scale(4, dpi), -Dpi::scale(4, dpi));
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, face);
        DrawFocusRect(dc, &focus);
    }
}

} // namespace knuffeloor::win32
