/*
 * Picks and makes the bold fonts of the windows. At start it checks whether Comic Sans MS is
 * installed and, if not, adds the embedded Comic Neue Bold for this process. Fonts are made on
 * request and kept in a list keyed by face, points and density, so later requests get the same
 * handle.
 */
#include "fonts.h"

#include "window_text.h"

#include <cmath>

namespace knuffeloor::win32 {

namespace {

bool installed(const wchar_t *face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    const WindowDc screen;
    EnumFontFamiliesExW(
        screen.get(), &wanted,
        [](const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool *>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

constexpr wchar_t comicSans[] = L"Comic Sans MS";
constexpr wchar_t comicNeue[] = L"Comic Neue";

} // namespace

Fonts::Fonts()
    : m_haveComicSans(installed(comicSans))
{
    if (m_haveComicSans)
        return;
    // Added for this process alone; Windows removes it when the program ends.
    if (HRSRC found = FindResourceW(nullptr, L"COMIC_NEUE_BOLD", MAKEINTRESOURCEW(10) /* RT_RCDATA */)) {
        DWORD count = 0;
        m_embedded = AddFontMemResourceEx(LockResource(LoadResource(nullptr, found)),
                                          SizeofResource(nullptr, found), nullptr, &count);
    }
}

Fonts::~Fonts()
{
    // The fonts are deleted before the embedded face they may use is removed.
    m_made.clear();
    if (m_embedded)
        RemoveFontMemResourceEx(m_embedded);
}

std::wstring Fonts::face(std::string_view family) const
{
    if (family == model::comicSans && !m_haveComicSans)
        return comicNeue;
    return wide(family);
}

int Fonts::pixelHeight(double points, UINT dpi)
{
    // 72 points make an inch: 12 points at 96 dpi are 16 pixels, and at 144 dpi they are 24.
    return static_cast<int>(std::lround(points * dpi / 72.0));
}

HFONT Fonts::get(const model::Font &font, UINT dpi)
{
    const std::wstring wanted = face(font.family);
    // Points are compared exactly, so 12 and 12.0 share one font but 11.99 makes another.
    for (const Made &made : m_made)
        if (made.face == wanted && made.points == font.points && made.dpi == dpi)
            return made.font.get();
    LOGFONTW description{};
    // Negative: the height of the characters, not of the cell, as points mean.
    description.lfHeight = -pixelHeight(font.points, dpi);
    description.lfWeight = FW_BOLD;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_TT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(description.lfFaceName, wanted.c_str(), LF_FACESIZE);
    m_made.push_back({wanted, font.points, dpi, Font(CreateFontIndirectW(&description))});
    return m_made.back().font.get();
}

} // namespace knuffeloor::win32
