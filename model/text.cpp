/*
 * Converts text between UTF-16 and UTF-8, and counts UTF-16 units in UTF-8 text. Invalid input of
 * either kind becomes U+FFFD instead of failing. `nextUtf8` does all the UTF-8 decoding for both
 * `utf16FromUtf8` and `utf16Length`, so the length counted always matches the length converted.
 * Decoding moves past only one byte on any error, so each bad byte yields its own U+FFFD.
 */
#include "text.h"

namespace knuffeloor::model {

namespace {

// The replacement character; it lies below 0x10000, so it always takes one UTF-16 unit and three
// UTF-8 bytes.
constexpr char32_t replacement = 0xFFFD;

// Encodes one code point as 1 to 4 UTF-8 bytes, picked by its range; callers pass only values up
// to 0x10FFFF.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Decodes one code point at `i` and moves past it; malformed input gives
// U+FFFD for each byte that starts no valid sequence.
char32_t nextUtf8(std::string_view s, std::size_t &i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        // `minimum` rejects overlong forms. For example, C0 80 decodes to 0, which is below 0x80,
        // so it gives U+FFFD. Only C0 is consumed, and the lone 80 then gives a second U+FFFD.
        length = 2, c = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return replacement;
    }
    // A sequence cut off by the end of the text gives U+FFFD for its lead byte, and each remaining
    // byte is then decoded on its own.
    if (i + length > s.size()) {
        ++i;
        return replacement;
    }
    for (int k = 1; k < length; ++k) {
        // On a missing continuation byte only the lead byte is consumed, so the byte that broke
        // the sequence is decoded afresh as a start.
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return replacement;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Also rejects values beyond U+10FFFF and encoded surrogates, which have no place in UTF-8.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return replacement;
    }
    i += length;
    return c;
}

} // namespace

std::string utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    // Each UTF-16 unit gives at least one byte, so this is a lower bound.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (isHigh(u) && i + 1 < text.size() && isLow(text[i + 1])) {
            // A valid pair joins into one code point; for example, D83D DE00 gives 0x10000 + (0x3D
            // << 10) + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (isHigh(u) || isLow(u)) {
            // A high surrogate with no low one after it, or a stray low one, becomes one U+FFFD,
            // so the count of units stays the same.
            appendUtf8(out, replacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::u16string utf16FromUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextUtf8(text, i);
        if (c >= 0x10000) {
            // Splits a supplementary code point into a pair; for example, 0x1F600 gives 0xD800 +
            // 0x3D and 0xDC00 + 0x200, that is D83D DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

int utf16Length(std::string_view text)
{
    int units = 0;
    for (std::size_t i = 0; i < text.size();)
        units += nextUtf8(text, i) >= 0x10000 ? 2 : 1;
    return units;
}

} // namespace knuffeloor::model
