/*
 * Builds bold fonts of a given point size from a list of family names, which are tried in the
 * order given.
 */
#include "fonts.h"

#include <QStringList>

namespace knuffeloor {

namespace {

QFont boldFont(const QStringList &families, qreal points)
{
    QFont font;
    font.setFamilies(families);
    // When none of the listed families is installed, the hint steers the match to a sans-serif
    // face.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

QFont comicFont(qreal points)
{
    return boldFont({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")}, points);
}

QFont sansSerifFont(qreal points)
{
    return boldFont({QStringLiteral("MS Sans Serif")}, points);
}

} // namespace knuffeloor
