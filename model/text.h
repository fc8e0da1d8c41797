#pragma once

#include <string>
#include <string_view>

namespace knuffeloor::model {

// Texts between the pet, which speaks and reads UTF-8, and the windows, which
// hold UTF-16 on both toolkits.

// The question box's text in UTF-8 for the pet: its code points as they are,
// except that a lone surrogate (a pasted half of a pair) is no character and
// becomes U+FFFD, which keeps the count of UTF-16 units. A conversion that
// wrote it as "?" would make a question of a text that ends in one.
std::string utf8FromUtf16(std::u16string_view text);

// One of the pet's lines, or any UTF-8 text, in UTF-16 for a window.
std::u16string utf16FromUtf8(std::string_view text);

// How many UTF-16 units a UTF-8 text takes: the question box's length in
// characters as both toolkits count them.
int utf16Length(std::string_view text);

} // namespace knuffeloor::model
