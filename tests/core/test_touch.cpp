#include "core/pet.h"
#include "scripted_draws.h"

#include <gtest/gtest.h>

#include <string>

using namespace knuffeloor;

TEST(Touch, EachDrawGivesItsChirpAndLeavesEverythingElse)
{
    const std::string_view chirps[] = {"Tjilp, tjilp", "Hoi, ik ben de Knuffeloor", "Twiet Twiet",
                                       "Twiedel, twiedel", "Hoe durf je me aan te raken???"};
    const struct {
        Vital vrolijk, honger, schoon;
    } pets[] = {{50, 50, 100}, {100, 100, 100}, {-32768, -5, 0}};

    for (const auto &p : pets) {
        ScriptedDraws draws{0, 1, 2, 3, 4, 4};
        Pet pet(p.vrolijk, p.honger, p.schoon, draws.picker());
        for (int k = 0; k < 6; ++k) {
            const auto reaction = pet.aanraken();
            EXPECT_EQ(reaction.speech, std::string(chirps[k < 5 ? k : 4])) << "draw " << k;
            EXPECT_FALSE(reaction.clearQuestion);
            EXPECT_EQ(pet.vrolijk(), p.vrolijk);
            EXPECT_EQ(pet.honger(), p.honger);
            EXPECT_EQ(pet.schoon(), p.schoon);
        }
        EXPECT_EQ(draws.asked(), std::vector<std::int16_t>(6, 5)) << "one draw of five per touch";
    }
}
