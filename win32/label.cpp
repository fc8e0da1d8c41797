#include "label.h"

#include "dpi.h"
#include "gdi.h"

#include <algorithm>

namespace knuffeloor::win32 {

LineMetrics LineMetrics::of(HDC dc)
{
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    OUTLINETEXTMETRICW outline{};
    outline.otmSize = sizeof outline;
    if (!GetOutlineTextMetricsW(dc, sizeof outline, &outline) || outline.otmAscent <= 0)
        return {text.tmHeight, 0};
    return {outline.otmAscent - outline.otmDescent, outline.otmAscent - text.tmAscent};
}

void Label::draw(HDC dc, const RECT &box, const std::wstring &text, const Look &look)
{
    RECT inside = box;
    if (look.bordered) {
        // A line in the shadow colour, whatever colour the text has.
        const int line = std::max(1, Dpi::scale(1, look.dpi));
        const Brush border(CreateSolidBrush(RGB(0, 0, 0)));
        for (int i = 0; i < line; ++i) {
            FrameRect(dc, &inside, border.get());
            InflateRect(&inside, -1, -1);
        }
    }
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    const Selection font(dc, look.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look.colour);
    UINT format = DT_LEFT | DT_TOP | DT_WORDBREAK;
    if (look.hideAccessKeys)
        format |= DT_HIDEPREFIX;
    RECT lines = inside;
    lines.top += LineMetrics::of(dc).baselineShift;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &lines, format);
    RestoreDC(dc, saved);
}

std::wstring Label::text(HWND label)
{
    const int length = GetWindowTextLengthW(label);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(label, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(0, copied)));
    return text;
}

} // namespace knuffeloor::win32
