#include "pet_text.h"

#include "model/text.h"

namespace knuffeloor {

QString fromUtf8(std::string_view text)
{
    const std::u16string units = model::utf16FromUtf8(text);
    return QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size()));
}

std::string questionText(const QString &text)
{
    return model::utf8FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
}

} // namespace knuffeloor
