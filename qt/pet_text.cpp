/*
 * Converts text between the pet's UTF-8 and Qt's UTF-16 QString, in both directions.
 */
#include "pet_text.h"

#include "model/text.h"

namespace knuffeloor {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string questionText(const QString &text)
{
    // Reads the QString's UTF-16 units directly, without an intermediate copy.
    return model::utf8FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
}

} // namespace knuffeloor
