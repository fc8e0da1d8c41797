#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace knuffeloor {

namespace {

QFont boldFont(const QStringList &families, qreal points)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

QFont comicFont(qreal points)
{
    // A family that is not installed sends Qt to fontconfig for substitutes,
    // which costs about a millisecond at start-up; where Comic Neue stands in
    // anyway, it is asked for directly.
    static const QStringList families = [] {
        const QString comicSans = QStringLiteral("Comic Sans MS");
        const QString comicNeue = QStringLiteral("Comic Neue");
        const QStringList installed = QFontDatabase::families();
        if (!installed.contains(comicSans, Qt::CaseInsensitive) &&
            installed.contains(comicNeue, Qt::CaseInsensitive))
            return QStringList{comicNeue};
        return QStringList{comicSans, comicNeue};
    }();
    return boldFont(families, points);
}

QFont sansSerifFont(qreal points)
{
    return boldFont({QStringLiteral("MS Sans Serif")}, points);
}

} // namespace knuffeloor
