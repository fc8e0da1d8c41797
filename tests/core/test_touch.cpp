/*
 * Six touches of a pet with scripted draws, for an ordinary, a full and an out-of-range start:
 * each must speak the drawn line, keep clearQuestion false and leave the vitals exactly as they
 * began.
 */
#include "core/lines.h"
#include "core/pet.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/show_vitals.h"

#include <gtest/gtest.h>

#include <string>

using namespace knuffeloor;
using namespace knuffeloor::test;

TEST(Touch, EachDrawGivesItsChirpAndLeavesEverythingElse)
{
    const Vitals pets[] = {{50, 50, 100}, {100, 100, 100}, {-32768, -5, 0}};

    for (const Vitals &p : pets) {
        // The sixth draw repeats 4, which is why the expected line index is capped at 4 by the min
        // below.
        ScriptedDraws draws{0, 1, 2, 3, 4, 4};
        Pet pet(p, draws.picker());
        for (std::size_t k = 0; k < 6; ++k) {
            const auto reaction = pet.aanraken();
            EXPECT_EQ(reaction.speech, std::string(lines::aanraken.at(std::min<std::size_t>(k, 4))))
                << "draw " << k;
            EXPECT_FALSE(reaction.clearQuestion);
            EXPECT_EQ(pet.vitals(), p);
        }
        EXPECT_EQ(draws.asked(), std::vector<std::int16_t>(6, 5)) << "one draw of five per touch";
    }
}
