#include "label.h"

#include "dpi.h"
#include "gdi.h"

#include <algorithm>
#include <utility>
#include <vector>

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

namespace {

// The pieces a line may be broken between: a character, a surrogate pair, or
// an access-key mark with the character it marks.
std::vector<std::wstring> units(const std::wstring &text)
{
    std::vector<std::wstring> result;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        if (text[i] == L'&' && i + 1 < text.size())
            length = 2;
        if (i + length < text.size() && text[i + length - 1] >= 0xD800 && text[i + length - 1] < 0xDC00 &&
            text[i + length] >= 0xDC00 && text[i + length] < 0xE000)
            ++length;
        result.push_back(text.substr(i, length));
        i += length;
    }
    return result;
}

std::wstring withoutTrailingBlanks(const std::wstring &text)
{
    const std::size_t end = text.find_last_not_of(L' ');
    return end == std::wstring::npos ? std::wstring() : text.substr(0, end + 1);
}

// The text in lines no wider than `width`: broken at blanks, and a run
// without one that is wider than the line between its characters.
std::vector<std::wstring> wrap(HDC dc, const std::wstring &text, int width)
{
    const auto fits = [&](const std::wstring &line) {
        const std::wstring shown = withoutTrailingBlanks(line);
        RECT r{0, 0, 0, 0};
        DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOCLIP);
        return r.right - r.left <= width;
    };
    // Words with the blanks that follow them.
    std::vector<std::wstring> words;
    for (const std::wstring &unit : units(text)) {
        if (words.empty() || (unit != L" " && words.back().back() == L' '))
            words.emplace_back();
        words.back() += unit;
    }
    std::vector<std::wstring> lines;
    std::wstring line;
    for (const std::wstring &word : words) {
        if (fits(line + word)) {
            line += word;
            continue;
        }
        if (!line.empty())
            lines.push_back(std::exchange(line, {}));
        if (fits(word)) {
            line = word;
            continue;
        }
        for (const std::wstring &unit : units(word)) {
            if (!line.empty() && !fits(line + unit))
                lines.push_back(std::exchange(line, {}));
            line += unit;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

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
    // The lines are laid out here rather than by DrawText, a line as high as
    // the font's typographic height, as in the Qt program.
    const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;
    const LineMetrics metrics = LineMetrics::of(dc);
    int top = inside.top + metrics.baselineShift;
    for (const std::wstring &line : wrap(dc, text, inside.right - inside.left)) {
        if (top >= inside.bottom)
            break;
        RECT r{inside.left, top, inside.right, top + metrics.height};
        DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &r, format);
        top += metrics.height;
    }
    RestoreDC(dc, saved);
}

} // namespace knuffeloor::win32
