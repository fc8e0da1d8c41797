#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace knuffeloor {

// Texts between the pet, which speaks and reads UTF-8, and the windows.

// One of the pet's lines as the speech label shows it.
QString fromUtf8(std::string_view text);

// The question box's text in UTF-8 for the pet: its code points as they are,
// except that a lone surrogate (pasted half of a pair) is no character and
// becomes U+FFFD. Qt's own conversion would write it as "?" and so make a
// question of a text that ends in one.
std::string questionText(const QString &text);

} // namespace knuffeloor
