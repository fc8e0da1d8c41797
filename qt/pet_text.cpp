#include "pet_text.h"

#include <QList>

namespace knuffeloor {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string questionText(const QString &text)
{
    const QList<uint> ucs4 = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(ucs4.constData()), ucs4.size())
        .toStdString();
}

} // namespace knuffeloor
