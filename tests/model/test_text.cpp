// Texts between the windows (UTF-16) and the pet (UTF-8).
#include "model/text.h"

#include <gtest/gtest.h>

using namespace knuffeloor;

namespace {

// The UTF-8 bytes of U+FFFD; every malformed input below turns into one or more of these.
const std::string fffd = "\xef\xbf\xbd";

// Builds a string from raw code units, so a case can hold a lone surrogate or an embedded NUL,
// which a u"" literal cannot give as single units.
std::u16string units(std::initializer_list<char16_t> list)
{
    return std::u16string(list);
}

} // namespace

TEST(Text, FromTheBoxToThePet)
{
    const struct {
        const char *name;
        std::u16string box;
        std::string utf8;
    } cases[] = {
        {"empty", u"", ""},
        {"plain", u"Wat?", "Wat?"},
        {"accents", u"H\u00e9, \u00e9\u00e9n?", "H\xc3\xa9, \xc3\xa9\xc3\xa9n?"},
        {"euro", u"\u20ac", "\xe2\x82\xac"},
        {"last of the plane", units({0xFFFF}), "\xef\xbf\xbf"},
        {"surrogate pair", u"\U0001F600?", "\xf0\x9f\x98\x80?"},
        {"last code point", units({0xDBFF, 0xDFFF}), "\xf4\x8f\xbf\xbf"},
        {"NUL kept", units({u'a', 0, u'?'}), std::string("a\0?", 3)},
        // A lone surrogate is no character: U+FFFD, never a "?" that would
        // make a question of it.
        {"lone high at the end", units({u'H', 0xD800}), "H" + fffd},
        {"lone low after ?", units({u'?', 0xDC00}), "?" + fffd},
        {"high before a letter", units({0xD83D, u'a'}), fffd + "a"},
        {"wrong way round", units({0xDE00, 0xD83D}), fffd + fffd},
        {"two highs then a low", units({0xD83D, 0xD83D, 0xDE00}), fffd + "\xf0\x9f\x98\x80"},
    };
    for (const auto &c : cases) {
        // All cases run in one test, so the trace names the failing one.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(model::utf8FromUtf16(c.box), c.utf8);
        // The pet's text keeps the box's length, so a click selects all of it.
        EXPECT_EQ(model::utf16Length(c.utf8), int(c.box.size()));
    }
}

TEST(Text, FromThePetToTheWindow)
{
    const struct {
        const char *name;
        std::string utf8;
        std::u16string window;
    } cases[] = {
        {"empty", "", u""},
        {"a line", "Hoi, ik ben de Knuffeloor!", u"Hoi, ik ben de Knuffeloor!"},
        {"accents", "H\xc3\xa9 \xc3\x9c", u"H\u00e9 \u00dc"},
        {"supplementary", "\xf0\x9f\x98\x80", u"\U0001F600"},
        {"last code point", "\xf4\x8f\xbf\xbf", units({0xDBFF, 0xDFFF})},
        // Malformed: U+FFFD for each byte that starts no whole sequence.
        {"stray continuation", "a\x80z", units({u'a', 0xFFFD, u'z'})},
        {"cut short", "a\xe2\x82", units({u'a', 0xFFFD, 0xFFFD})},
        {"overlong", "\xc0\xaf", units({0xFFFD, 0xFFFD})},
        {"encoded surrogate", "\xed\xa0\x80", units({0xFFFD, 0xFFFD, 0xFFFD})},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", units({0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD})},
        {"never a byte of UTF-8", "\xff?", units({0xFFFD, u'?'})},
        {"lead byte then ASCII", "\xc3(", units({0xFFFD, u'('})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Only checks the result against the expected string, so any malformed sequence must be
        // replaced exactly as the table says, one U+FFFD per bad byte.
        EXPECT_EQ(model::utf16FromUtf8(c.utf8), c.window);
        // The length must count replacements the same way, so "beyond U+10FFFF" has length 4, not
        // 1.
        EXPECT_EQ(model::utf16Length(c.utf8), int(c.window.size()));
    }
}
