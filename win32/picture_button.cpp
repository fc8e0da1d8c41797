#include "picture_button.h"

#include "dpi.h"
#include "gdi.h"
#include "label.h"
#include "subclass.h"
#include "window_text.h"

#include <algorithm>
#include <memory>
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

// A double-click is a second press.
class EveryPressAPress final : public Subclass {
    LRESULT handle(HWND button, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return original(button, message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : message, wParam, lParam);
    }
};

} // namespace

void PictureButton::prepare(HWND button)
{
    Subclass::attach(button, std::make_unique<EveryPressAPress>());
}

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

    // The contents: a margin inside the bevel; at its foot the caption, one
    // line of the font's typographic height (the Qt program's line, not the
    // taller one of Windows' metrics), and the picture centred in what is
    // left above it. Laid out in pixels at 96 dpi, then scaled, so that at
    // 2x everything stands where the Qt program puts it.
    const Selection selectFont(dc, font);
    const LineMetrics captionLine = LineMetrics::of(dc);
    const auto logical = [dpi](int pixels) { return MulDiv(pixels, 96, static_cast<int>(dpi)); };
    const auto device = [dpi](int pixels96) { return Dpi::scale(pixels96, dpi); };
    constexpr int margin = 2;
    const int width96 = logical(bounds.right - bounds.left);
    const int bottom96 = logical(bounds.bottom - bounds.top) - margin;
    const int captionTop96 = bottom96 - logical(captionLine.height);
    const SIZE size = picture.size();
    const int left96 = margin + (width96 - 2 * margin - size.cx) / 2;
    const int top96 = margin + (captionTop96 - margin - size.cy) / 2;
    // Pressed, the contents move down and to the right.
    const int shift = sunken ? line : 0;
    const int left = bounds.left + device(left96) + shift;
    const int top = bounds.top + device(top96) + shift;
    picture.draw(dc, RECT{left, top, left + device(size.cx), top + device(size.cy)}, dpi,
                 disabled ? Art::Look::Disabled : Art::Look::Normal);
    RECT caption{bounds.left + device(margin) + shift, bounds.top + device(captionTop96) + shift,
                 bounds.right - device(margin) + shift, bounds.top + device(bottom96) + shift};

    const std::wstring text = windowText(item.hwndItem);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, disabled ? disabledCaption : captionColour);
    UINT format = DT_CENTER | DT_TOP | DT_SINGLELINE;
    if (item.itemState & ODS_NOACCEL)
        format |= DT_HIDEPREFIX;
    caption.top += captionLine.baselineShift;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, format);

    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = bounds;
        InflateRect(&focus, -Dpi::scale(4, dpi), -Dpi::scale(4, dpi));
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, face);
        DrawFocusRect(dc, &focus);
    }
}

} // namespace knuffeloor::win32
