/*
 * Checks each care action on its own against a table of starting vitals, an optional scripted draw
 * and the expected speech and vitals, then short runs of one action on a new pet. Vitals are
 * written {vrolijk, honger, schoon}, the order the accessors confirm in the sequence tests. Each
 * case scripts at most one draw, so a reply drawn where a guard should answer, or a second draw,
 * meets an empty script and throws.
 */
#include "core/lines.h"
#include "core/pet.h"
#include "tests/support/action.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/show_vitals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace knuffeloor;
using namespace knuffeloor::test;

namespace {

struct CareCase {
    const char *name;
    Action action;
    Vitals before;
    std::optional<std::int16_t> draw; // empty: the guard answers and nothing may be drawn
    std::string_view speech;
    Vitals after;
};

// Prints only the case name, so gtest reports a failing row by name instead of as the struct's raw
// bytes.
void PrintTo(const CareCase &c, std::ostream *os)
{
    *os << c.name;
}

class CareAction : public testing::TestWithParam<CareCase> {};

} // namespace

TEST_P(CareAction, SpeaksChangesAndClampsAsItShould)
{
    const auto &c = GetParam();
    ScriptedDraws draws;
    // Only cases that reach a reply get a scripted index; a guard case leaves the script empty, so
    // any draw would throw.
    if (c.draw)
        draws.push(*c.draw);
    // The starting vitals are passed in directly instead of a new pet's 50, 50, 100.
    Pet pet(c.before, draws.picker());

    const auto reaction = perform(pet, c.action);

    EXPECT_EQ(reaction.speech, std::string(c.speech));
    EXPECT_FALSE(reaction.clearQuestion);
    EXPECT_EQ(pet.vitals(), c.after);
    // Every care reply is chosen among three, so a case with a draw expects exactly one request
    // with n 3.
    if (c.draw)
        EXPECT_EQ(draws.asked(), std::vector<std::int16_t>{3}) << "one draw among three replies";
    else
        EXPECT_TRUE(draws.asked().empty()) << "a guard that answers makes no draw";
}

// Worked rows: EtenClampsHongerNotSchoon takes honger 90+25 to 100 but schoon 0-5 to -5, so only
// the raised vital is clamped. Straf lowers vrolijk by 15 and clamps (10 to 0), and its guard is
// exactly zero, so -5 still draws. StrafSaturates: -32760-15 leaves the int16 range, stops at
// -32768, then clamps to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CareAction,
    testing::Values(
        // eten: guard honger >= 100 costs 10 happiness, unclamped
        CareCase{"EtenFullCostsHappiness", Action::Eten, {0, 100, 50}, {}, lines::etenGuard, {-10, 100, 50}},
        CareCase{"EtenReply0", Action::Eten, {50, 50, 100}, 0, lines::eten[0], {50, 75, 95}},
        CareCase{"EtenReply1", Action::Eten, {50, 50, 100}, 1, lines::eten[1], {50, 75, 95}},
        CareCase{"EtenClampsHongerNotSchoon", Action::Eten, {50, 90, 0}, 2, lines::eten[2], {50, 100, -5}},
        CareCase{"EtenLiftsNegativeHonger", Action::Eten, {50, -40, 50}, 0, lines::eten[0], {50, 0, 45}},
        // straf: guard is vrolijk == 0 exactly, no penalty
        CareCase{"StrafAtZeroIsGuarded", Action::Straf, {0, 50, 50}, {}, lines::strafGuard, {0, 50, 50}},
        CareCase{"StrafBelowZeroGoesThrough", Action::Straf, {-5, 50, 50}, 0, lines::straf[0], {0, 50, 50}},
        CareCase{"StrafClampsAtZero", Action::Straf, {10, 50, 50}, 1, lines::straf[1], {0, 50, 50}},
        CareCase{"StrafReply2", Action::Straf, {50, 50, 50}, 2, lines::straf[2], {35, 50, 50}},
        // aaien: guard vrolijk >= 100, reply 2 ends before the change
        CareCase{"AaienFullIsGuarded", Action::Aaien, {100, 50, 50}, {}, lines::aaienGuard, {100, 50, 50}},
        CareCase{"AaienReply0Clamps", Action::Aaien, {95, 50, 50}, 0, lines::aaien[0], {100, 50, 50}},
        CareCase{"AaienReply1Clamps", Action::Aaien, {95, 50, 50}, 1, lines::aaien[1], {100, 50, 50}},
        CareCase{"AaienReply2ChangesNothing", Action::Aaien, {95, 50, 50}, 2, lines::aaien[2], {95, 50, 50}},
        CareCase{"AaienLiftsNegative", Action::Aaien, {-40, 50, 50}, 0, lines::aaien[0], {0, 50, 50}},
        CareCase{"AaienReply2LeavesNegative", Action::Aaien, {-40, 50, 50}, 2, lines::aaien[2], {-40, 50, 50}},
        // wassen: guard schoon >= 100 costs 10 happiness, unclamped
        CareCase{"WassenCleanCostsHappiness", Action::Wassen, {50, 50, 100}, {}, lines::wassenGuard, {40, 50, 100}},
        CareCase{"WassenReply0Clamps", Action::Wassen, {50, 50, 95}, 0, lines::wassen[0], {50, 50, 100}},
        CareCase{"WassenReply1", Action::Wassen, {50, 50, 50}, 1, lines::wassen[1], {50, 50, 65}},
        CareCase{"WassenLiftsNegative", Action::Wassen, {50, 50, -30}, 2, lines::wassen[2], {50, 50, 0}},
        // penalties far below zero saturate instead of wrapping
        CareCase{"StrafSaturates", Action::Straf, {-32760, 50, 50}, 0, lines::straf[0], {0, 50, 50}},
        CareCase{"EtenPenaltySaturates", Action::Eten, {-32765, 100, 50}, {}, lines::etenGuard, {-32768, 100, 50}},
        CareCase{"EtenSchoonSaturates", Action::Eten, {50, 50, -32766}, 0, lines::eten[0], {50, 75, -32768}},
        CareCase{"WassenPenaltySaturates", Action::Wassen, {-32768, 50, 100}, {}, lines::wassenGuard, {-32768, 50, 100}}),
    [](const auto &info) { return std::string(info.param.name); });

// From 50 each straf lowers vrolijk by 15: 35, 20, 5, then 5-15 clamped to 0. The fifth call meets
// the zero guard, so exactly the four scripted draws are used.
TEST(CareSequence, FiveStrafFromTheStartEndAtTheGuard)
{
    ScriptedDraws draws{0, 1, 2, 0};
    Pet pet(draws.picker());
    const Vital expected[] = {35, 20, 5, 0};
    for (Vital v : expected) {
        EXPECT_NE(pet.straf().speech, std::string(lines::strafGuard));
        EXPECT_EQ(pet.vrolijk(), v);
    }
    EXPECT_EQ(pet.straf().speech, std::string(lines::strafGuard));
    EXPECT_EQ(pet.vrolijk(), 0);
    EXPECT_EQ(draws.asked().size(), 4u);
}

// Each meal adds 25 honger and costs 5 schoon; at 100 the third is refused and costs 10 vrolijk,
// 50 to 40. Only two draws are scripted.
TEST(CareSequence, ThreeMealsFromTheStartEndInNausea)
{
    ScriptedDraws draws{0, 0};
    Pet pet(draws.picker());
    pet.eten();
    EXPECT_EQ(pet.honger(), 75);
    EXPECT_EQ(pet.schoon(), 95);
    pet.eten();
    EXPECT_EQ(pet.honger(), 100);
    EXPECT_EQ(pet.schoon(), 90);
    EXPECT_EQ(pet.eten().speech, std::string(lines::etenGuard));
    EXPECT_EQ(pet.vrolijk(), 40);
    EXPECT_EQ(pet.honger(), 100);
    EXPECT_EQ(pet.schoon(), 90);
}

TEST(CareSequence, WashingACleanPetKeepsCostingHappinessPastZero)
{
    ScriptedDraws draws;
    Pet pet(draws.picker());
    // A new pet's schoon is 100, so every wash hits the guard: vrolijk goes 40, 30, down to -30
    // over eight calls, with no floor at zero.
    for (Vital expected = 40; expected >= -30; expected -= 10) {
        EXPECT_EQ(pet.wassen().speech, std::string(lines::wassenGuard));
        EXPECT_EQ(pet.vrolijk(), expected);
    }
    EXPECT_TRUE(draws.asked().empty());
}
