#pragma once

#include "layout_table.h"

#include <QColor>
#include <QRect>
#include <QString>

namespace knuffeloor::test {

// A row of the layout table as Qt measures it: logical pixels at 96 dots per
// inch, 15 twips to the pixel (Qt scales them itself on denser screens).
inline QRect pixelsOf(const LayoutRow &row)
{
    const model::TwipsRect t = row.twips;
    return QRect(t.left / 15, t.top / 15, t.width / 15, t.height / 15);
}

inline QRect pixelsOf(const char *window, const char *control)
{
    return pixelsOf(layoutOf(window, control));
}

// Invalid where the row leaves the colour to the toolkit.
inline QColor colourOf(const LayoutRow &row)
{
    return row.colour ? QColor(row.colour->red, row.colour->green, row.colour->blue) : QColor();
}

} // namespace knuffeloor::test
