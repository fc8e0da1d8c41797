// The pet's lines are shown exactly as written, down to repeated letters and
// accents: one table pins every text, and further checks count what is easy
// to get wrong by one. Every other test names the lines through lines::.
#include "core/lines.h"
#include "core/pet.h"
#include "tests/support/every_line.h"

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
            // A two-byte UTF-8 sequence led by 0xC3 encodes U+00C0 to U+00FF; its continuation
            // byte 0x80 to 0xBF plus 0x40 is that code point, which cp1252 stores as one byte. The
            // pre-increment consumes the continuation byte.
            out.push_back(static_cast<unsigned char>(0x40 + static_cast<unsigned char>(utf8[++i])));
        } else {
            // Any other non-ASCII byte, or 0xC3 as the last byte, is reported and dropped.
            ADD_FAILURE() << "unexpected byte " << int(c);
        }
    }
    return out;
}

std::size_t count(std::string_view text, std::string_view piece)
{
    std::size_t n = 0;
    // The search resumes one byte after each match, so overlapping matches count: "MM" occurs
    // three times in "MMMM".
    for (auto at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(Texts, EveryTextIsExactlyAsWritten)
{
    const struct {
        std::string_view line;
        std::string_view expected;
    } golden[] = {
        {lines::tikVrolijk, "Hé, waar blijf je nou!!! Ik wil met je spelen."},
        {lines::tikHonger, "Ik ben niet in hongerstaking of zo hoor!"},
        {lines::tikSchoon, "Ik stink onderhand uit mijn oren."},
        {lines::etenGuard, "Ik krijg onderhand kotsnijgingen!"},
        {lines::strafGuard, "Ik ben onderhand al wel dood hoor!"},
        {lines::aaienGuard, "Je zit me zo vaak te aaien dat mijn veren uitvallen!!!"},
        {lines::wassenGuard, "Nou heb je me wel genoeg gewassen!"},
        {lines::vraagGeenVraag, "Behoren vragen niet te eindigen met een vraagteken?"},
        {lines::vraagVerzadigd, "Je lult me de oren van m'n lijf man!"},
        {lines::begroeting, "Hoi, ik ben de Knuffeloor!"},
        {lines::aanraken[0], "Tjilp, tjilp"},
        {lines::aanraken[1], "Hoi, ik ben de Knuffeloor"},
        {lines::aanraken[2], "Twiet Twiet"},
        {lines::aanraken[3], "Twiedel, twiedel"},
        {lines::aanraken[4], "Hoe durf je me aan te raken???"},
        {lines::eten[0], "MMMMMMMM, das lekker!"},
        {lines::eten[1], "Smak, smak, smak...... BUUUUUUUUUUURRP!!!"},
        {lines::eten[2], "Dat smaakt naar meer!"},
        {lines::straf[0], "AU!!!! Vind je dat normaal man!!!"},
        {lines::straf[1], "#^%&Ü]*%^$##$@^$#@#!@$#%$%#^%$*(&()"},
        {lines::straf[2], "Sorry hoor, ik zal voortaan hééééél lief zijn."},
        {lines::aaien[0], "Ahhhhhhhhhhhh, dat voelt goed!"},
        {lines::aaien[1], "Dat kriebelt!!!"},
        {lines::aaien[2], "Zal ik jou eens aaien?"},
        {lines::wassen[0], "Das verfrissend!!!"},
        {lines::wassen[1], "Ik voel me weer helemaal schoon"},
        {lines::wassen[2], "Vergeet je me niet af te drogen?"},
        {lines::vraag[0], "Denk je nou echt dat ik, als knuffeloor, mij met dit soort dingen bezig houdt?"},
        {lines::vraag[1], "Je denkt toch niet dat ik daar een antwoord op geef?"},
        {lines::vraag[2], "Dat ligt er maar net aan hoe je het bekijkt. Kan je de vraag misschien wat duidelijker stellen?"},
        {lines::vraag[3], "Dit soort vragen liggen beneden mijn niveau."},
        {lines::vraag[4], "Gaan we nog veel van dit soort debiele vragen stellen?"},
        {lines::vraag[5], "Op deze vraag kan ik wel een enigszins positief antwoord geven."},
        {lines::vraag[6], "Voordat je dit soort vragen stelt, is het misschien handig als je ze eerst aan jezelf stelt."},
        {lines::vraag[7], "Ahum?"},
        {lines::vraag[8], "Ik zeg maar zo: ik zeg niks!"},
        {lines::vraag[9], "Weet je zelf wel de betekenis van de vraag die je net stelde?"},
        {lines::vraag[10], "Ik wens niet meer met je te praten!"},
    };
    // Each text is compared byte for byte with its UTF-8 literal, so a changed letter, accent or
    // run length fails here.
    for (const auto &g : golden)
        EXPECT_EQ(g.line, g.expected);
    // Every line of the pet, and the greeting, stands in the table.
    EXPECT_EQ(std::size(golden), test::everyLine().size() + 1);
}

TEST(Texts, TheNamedRepliesAreTheOnesMeant)
{
    // The named indices must land on the lines meant: Pet::aaienZonderAai on aaien[2], the reply
    // that leaves the vitals unchanged, and lines::vraagWeigering on vraag[10], the refusal.
    EXPECT_EQ(lines::aaien.at(Pet::aaienZonderAai), "Zal ik jou eens aaien?");
    EXPECT_EQ(lines::vraag.at(lines::vraagWeigering), "Ik wens niet meer met je te praten!");
}

TEST(Texts, TheCurseIsThirtyFiveCharactersWithTheUmlautFifth)
{
    // 35 single bytes, so the UTF-8 text converts one-to-one, and the fifth character is the only
    // one above 0x7F.
    const std::vector<unsigned char> expected = {
        0x23, 0x5E, 0x25, 0x26, 0xDC, 0x5D, 0x2A, 0x25, 0x5E, 0x24, 0x23, 0x23,
        0x24, 0x40, 0x5E, 0x24, 0x23, 0x40, 0x23, 0x21, 0x40, 0x24, 0x23, 0x25,
        0x24, 0x25, 0x23, 0x5E, 0x25, 0x24, 0x2A, 0x28, 0x26, 0x28, 0x29};
    EXPECT_EQ(westernBytes(lines::straf[1]), expected);
}

TEST(Texts, RepeatedLettersAreCountedRight)
{
    // These counts pin runs of repeated letters that a reader of the golden table could miscount
    // by one; é is counted as its two-byte UTF-8 sequence.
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
    std::vector<std::string_view> all = test::everyLine();
    // The greeting is added by hand, the same one entry the golden table holds beyond everyLine().
    all.push_back(lines::begroeting);
    for (auto line : all) {
        EXPECT_FALSE(line.empty());
        // Each non-ASCII character takes two UTF-8 bytes led by 0xC3 and one cp1252 byte, so a
        // line with one é is one byte shorter after conversion.
        EXPECT_EQ(westernBytes(line).size(), line.size() - count(line, "\xC3")) << line;
        EXPECT_EQ(line.find("  "), std::string_view::npos) << line;
    }
}
