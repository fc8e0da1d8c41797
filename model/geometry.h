#pragma once

namespace knuffeloor::model {

// The windows are laid out in twips, 1/1440 inch, from the top-left corner of
// a window's client area. Every value of the layout is a multiple of 15: whole
// pixels at 96 dots per inch.
inline constexpr int twipsPerInch = 1440;
inline constexpr int twipsPerPixel = 15;
inline constexpr int standardDpi = 96;

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    friend constexpr bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const TwipsSize &, const TwipsSize &) = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const PixelRect &, const PixelRect &) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const PixelSize &, const PixelSize &) = default;
};

// A position in twips as pixels at a density, rounded to the nearest pixel
// (halves away from zero; layout values are never negative).
constexpr int pixels(int twips, int dpi)
{
    return (twips * dpi + twipsPerInch / 2) / twipsPerInch;
}

// A rectangle at a density. Its edges are rounded, not its size, so that
// controls that touch at 96 dpi still touch at any density, with no gap of a
// pixel between them.
constexpr PixelRect pixels(TwipsRect r, int dpi)
{
    const int left = pixels(r.left, dpi);
    const int top = pixels(r.top, dpi);
    return {left, top, pixels(r.right(), dpi) - left, pixels(r.bottom(), dpi) - top};
}

constexpr PixelSize pixels(TwipsSize s, int dpi)
{
    return {pixels(s.width, dpi), pixels(s.height, dpi)};
}

} // namespace knuffeloor::model
