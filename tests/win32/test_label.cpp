// A label as the Win32 program draws it, into a bitmap: an "&" is not drawn
// and underlines the character after it, as in the pet's line that has two.
// (Whether the underline would follow Windows' keyboard cues cannot be seen
// here: Wine draws it even when asked to hide it; the label has no such
// option.)
#include "core/lines.h"
#include "model/control.h"
#include "win32/fonts.h"
#include "win32/gdi.h"
#include "win32/label.h"
#include "win32/window_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace knuffeloor;

// The label's pixels, drawn in black on white at 96 dpi in its box.
std::vector<std::uint32_t> drawn(const std::wstring &text, HFONT font, SIZE size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    const win32::MemoryDc dc(nullptr);
    const win32::Bitmap bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const win32::Selection selected(dc.get(), bitmap.get());
    const RECT box{0, 0, size.cx, size.cy};
    FillRect(dc.get(), &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    win32::Label::Look look;
    look.font = font;
    look.colour = RGB(0, 0, 0);
    win32::Label::draw(dc.get(), box, text, look);
    GdiFlush();
    const auto *pixels = static_cast<const std::uint32_t *>(bits);
    return {pixels, pixels + size.cx * size.cy};
}

TEST(Label, AnAmpersandIsNotDrawnAndUnderlinesTheCharacterAfterIt)
{
    win32::Fonts fonts;
    const HFONT font = fonts.get(model::Font{model::comicSans, 9}, 96);
    // The speech label's box, 2295 by 975 twips.
    const SIZE size{153, 65};
    const std::wstring line = win32::wide(lines::straf[1]);
    std::wstring plain = line;
    plain.erase(std::remove(plain.begin(), plain.end(), L'&'), plain.end());
    ASSERT_NE(plain, line);

    const std::vector<std::uint32_t> shown = drawn(line, font, size);
    const std::vector<std::uint32_t> reference = drawn(plain, font, size);
    // The two differ only in thin bands under the text: the underlines. A
    // drawn "&" would move every glyph after it; a missing underline would
    // leave no difference at all.
    std::vector<int> rows;
    for (int y = 0; y < size.cy; ++y)
        if (!std::equal(shown.begin() + y * size.cx, shown.begin() + (y + 1) * size.cx,
                        reference.begin() + y * size.cx))
            rows.push_back(y);
    ASSERT_FALSE(rows.empty()) << "no underline";
    int run = 1;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        run = rows[i] == rows[i - 1] + 1 ? run + 1 : 1;
        EXPECT_LE(run, 3) << "the difference at row " << rows[i] << " is taller than an underline";
    }
}

} // namespace
