#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace knuffeloor {

// Texts between the pet, which speaks and reads UTF-8, and Qt's QString.

// One of the pet's lines as the speech label shows it: all of them are valid
// UTF-8, which Qt's own conversion takes as it is.
QString fromUtf8(std::string_view text);

// The question box's text in UTF-8 for the pet, by the conversion of
// model/text.h that the Win32 front end uses as well: a lone surrogate becomes
// U+FFFD, where Qt's own conversion would write "?" and so make a question of
// a text that ends in one.
std::string questionText(const QString &text);

} // namespace knuffeloor
