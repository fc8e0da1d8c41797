// The pet's lines are shown exactly as written, down to repeated letters and
// accents. These checks count what is easy to get wrong by one.
#include "core/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace knuffeloor;

namespace {

// The Western (cp1252) bytes of a UTF-8 text that uses only ASCII, é and Ü.
std::vector<unsigned char> westernBytes(std::string_view utf8)
{
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(c);
        } else if (c == 0xC3 && i + 1 < utf8.size()) {
            out.push_back(static_cast<unsigned char>(0x40 + static_cast<unsigned char>(utf8[++i])));
        } else {
            ADD_FAILURE() << "unexpected byte " << int(c);
        }
    }
    return out;
}

std::size_t count(std::string_view text, std::string_view piece)
{
    std::size_t n = 0;
    for (auto at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(Texts, TheCurseIsThirtyFiveCharactersWithTheUmlautFifth)
{
    const std::vector<unsigned char> expected = {
        0x23, 0x5E, 0x25, 0x26, 0xDC, 0x5D, 0x2A, 0x25, 0x5E, 0x24, 0x23, 0x23,
        0x24, 0x40, 0x5E, 0x24, 0x23, 0x40, 0x23, 0x21, 0x40, 0x24, 0x23, 0x25,
        0x24, 0x25, 0x23, 0x5E, 0x25, 0x24, 0x2A, 0x28, 0x26, 0x28, 0x29};
    EXPECT_EQ(westernBytes(lines::straf[1]), expected);
}

TEST(Texts, RepeatedLettersAreCountedRight)
{
    EXPECT_EQ(count(lines::eten[0], "M"), 8u);
    EXPECT_EQ(count(lines::aaien[0], "h"), 12u);
    EXPECT_EQ(count(lines::eten[1], "."), 6u);
    EXPECT_EQ(count(lines::eten[1], "U"), 11u);
    EXPECT_EQ(count(lines::eten[1], "R"), 2u);
    EXPECT_EQ(count(lines::straf[2], "\u00e9"), 5u);
    EXPECT_EQ(count(lines::tikVrolijk, "\u00e9"), 1u);
    EXPECT_EQ(lines::wassen[1].back(), 'n') << "no closing full stop";
    EXPECT_EQ(count(lines::vraagVerzadigd, "'"), 1u) << "a straight apostrophe";
    EXPECT_EQ(lines::aanraken[1].back(), 'r') << "no exclamation mark, unlike the greeting";
    EXPECT_EQ(lines::begroeting.back(), '!');
}

TEST(Texts, EveryLineIsPlainWesternText)
{
    std::vector<std::string_view> all = {lines::tikVrolijk, lines::tikHonger, lines::tikSchoon,
                                         lines::etenGuard,  lines::strafGuard, lines::aaienGuard,
                                         lines::wassenGuard, lines::vraagGeenVraag,
                                         lines::vraagVerzadigd, lines::begroeting};
    for (const auto *list : {lines::eten.data(), lines::straf.data(), lines::aaien.data(),
                             lines::wassen.data()})
        all.insert(all.end(), list, list + 3);
    all.insert(all.end(), lines::aanraken.begin(), lines::aanraken.end());
    all.insert(all.end(), lines::vraag.begin(), lines::vraag.end());

    for (auto line : all) {
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(westernBytes(line).size(), line.size() - count(line, "\xC3")) << line;
        EXPECT_EQ(line.find("  "), std::string_view::npos) << line;
    }
}
