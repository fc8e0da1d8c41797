/*
 * Checks a new pet's vitals and the tick, which lowers vrolijk, honger and schoon by five each
 * with no clamp and speaks at most one warning, then two helpers: clampVital bounds a vital to
 * 0..100, and addVital adds an int delta, saturating at the int16 limits without clamping. The
 * empty script makes any draw during a tick throw.
 */
#include "core/lines.h"
#include "core/pet.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/show_vitals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace knuffeloor;
using namespace knuffeloor::test;

TEST(PetState, NewPetStartsAt50_50_100AndDrawsNothing)
{
    ScriptedDraws draws;
    Pet pet(draws.picker());
    EXPECT_EQ(pet.vitals(), (Vitals{50, 50, 100}));
    EXPECT_TRUE(draws.asked().empty());
}

struct TickCase {
    const char *name;
    Vitals before;
    Vitals after;
    std::optional<std::string_view> speech;
};

void PrintTo(const TickCase &c, std::ostream *os)
{
    *os << c.name;
}

class OneTick : public testing::TestWithParam<TickCase> {};

TEST_P(OneTick, LowersEveryVitalByFiveAndTheLastWarningWins)
{
    const auto &c = GetParam();
    ScriptedDraws draws;
    Pet pet(c.before, draws.picker());
    const auto reaction = pet.tik();
    EXPECT_EQ(pet.vitals(), c.after);
    // An empty expected speech means the tick must say nothing at all, not an empty line.
    EXPECT_EQ(reaction.speech, c.speech ? std::optional<std::string>(*c.speech) : std::nullopt);
    EXPECT_FALSE(reaction.clearQuestion);
    EXPECT_TRUE(draws.asked().empty()) << "a tick never draws";
}

// A vital at or below zero after the tick warns; with several, schoon beats honger beats vrolijk,
// so {5,5,5} becomes {0,0,0} and speaks tikSchoon. Ten falling to five says nothing, while -20
// falling to -25 still warns.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneTick,
    testing::Values(
        TickCase{"AllAtTenSaysNothing", {10, 10, 10}, {5, 5, 5}, std::nullopt},
        TickCase{"VrolijkReachesZero", {5, 10, 100}, {0, 5, 95}, lines::tikVrolijk},
        TickCase{"HongerReachesZero", {50, 5, 100}, {45, 0, 95}, lines::tikHonger},
        TickCase{"SchoonReachesZero", {50, 50, 5}, {45, 45, 0}, lines::tikSchoon},
        TickCase{"HongerBeatsVrolijk", {0, 0, 100}, {-5, -5, 95}, lines::tikHonger},
        TickCase{"SchoonBeatsBoth", {5, 5, 5}, {0, 0, 0}, lines::tikSchoon},
        TickCase{"SchoonBeatsVrolijkAlone", {5, 50, 5}, {0, 45, 0}, lines::tikSchoon},
        TickCase{"NoFloorBelowZero", {-20, 50, 100}, {-25, 45, 95}, lines::tikVrolijk},
        TickCase{"NoClampAboveZeroEither", {100, 100, 100}, {95, 95, 95}, std::nullopt},
        TickCase{"SaturatesInsteadOfWrapping", {-32765, -32768, -32763}, {-32768, -32768, -32768},
                 lines::tikSchoon}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PetState, LeftAloneTheWarningsComeAtTheTenthAndTwentiethTick)
{
    ScriptedDraws draws;
    Pet pet(draws.picker());
    // From 50, 50, 100, nine ticks reach 5, 5, 55, all above zero; the tenth takes vrolijk and
    // honger to 0 together and honger wins.
    for (int tick = 1; tick <= 9; ++tick)
        EXPECT_FALSE(pet.tik().speech.has_value()) << "tick " << tick;
    EXPECT_EQ(pet.vitals(), (Vitals{5, 5, 55}));

    EXPECT_EQ(pet.tik().speech, std::string(lines::tikHonger));
    EXPECT_EQ(pet.vitals(), (Vitals{0, 0, 50}));

    for (int tick = 11; tick <= 19; ++tick)
        EXPECT_EQ(pet.tik().speech, std::string(lines::tikHonger)) << "tick " << tick;
    // schoon reaches 0 on the twentieth tick, 100 - 20*5, and then outranks honger.
    EXPECT_EQ(pet.tik().speech, std::string(lines::tikSchoon));
    EXPECT_EQ(pet.vitals(), (Vitals{-50, -50, 0}));
}

TEST(PetState, DaysOfNeglectStopAtTheLowestValueAndNeverWrap)
{
    ScriptedDraws draws;
    Pet pet(draws.picker());
    // 6564 ticks would take vrolijk and honger to -32770 without saturation.
    for (int tick = 1; tick <= 7000; ++tick) {
        pet.tik();
        // A wrap past -32768 would jump to a large positive value, which these bounds catch on the
        // tick it happens.
        ASSERT_LE(pet.vrolijk(), 50) << "wrapped at tick " << tick;
        ASSERT_LE(pet.schoon(), 100) << "wrapped at tick " << tick;
    }
    EXPECT_EQ(pet.vitals(), (Vitals{-32768, -32768, -32768}));
    EXPECT_EQ(pet.tik().speech, std::string(lines::tikSchoon));
    EXPECT_EQ(pet.vitals(), (Vitals{-32768, -32768, -32768}));
}

TEST(PetState, ClampVitalKeepsZeroToHundred)
{
    const struct {
        Vital in, out;
    } cases[] = {{-32768, 0}, {-1, 0}, {0, 0}, {55, 55}, {100, 100}, {101, 100}, {125, 100},
                 {32767, 100}};
    for (const auto &c : cases)
        EXPECT_EQ(clampVital(c.in), c.out) << "clampVital(" << c.in << ")";
}

TEST(PetState, AddVitalSaturatesAtBothBounds)
{
    const struct {
        Vital v;
        int delta;
        Vital out;
    } cases[] = {{-32768, -5, -32768}, {-32764, -5, -32768}, {-32763, -5, -32768},
                 {-32762, -5, -32767}, {32760, 25, 32767},   {0, -15, -15},
                 {95, 10, 105}};
    // Worked rows: -32763-5 lands exactly on -32768, -32762-5 gives -32767, 32760+25 stops at
    // 32767, and 95+10 gives 105 because addVital does not clamp to 100.
    for (const auto &c : cases)
        EXPECT_EQ(addVital(c.v, c.delta), c.out) << c.v << " + " << c.delta;
}
