#pragma once

#include <QRect>
#include <QSize>

namespace knuffeloor {

// The windows are laid out in twips, 1/1440 inch. At 96 dots per inch 15 twips
// make one pixel; Qt scales these logical pixels itself on denser screens.
inline constexpr int twipsPerPixel = 15;

// Pixels for a layout value in twips. Every value of the layout is a whole
// number of pixels, so a value that is not fails to compile.
consteval int twips(int value)
{
    if (value % twipsPerPixel != 0)
        throw "a layout value in twips must be a multiple of 15";
    return value / twipsPerPixel;
}

consteval QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

consteval QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

} // namespace knuffeloor
