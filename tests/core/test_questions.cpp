#include "core/lines.h"
#include "core/pet.h"
#include "scripted_draws.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace knuffeloor;

namespace {

struct QuestionCase {
    const char *name;
    std::string_view text; // UTF-8
    Vital vrolijk;
    std::optional<std::int16_t> draw; // empty: no draw may happen
    std::string_view speech;
    bool clearQuestion;
    Vital vrolijkAfter;
};

void PrintTo(const QuestionCase &c, std::ostream *os)
{
    *os << c.name;
}

class Question : public testing::TestWithParam<QuestionCase> {};

} // namespace

TEST_P(Question, AnswersAsTheLastCharacterAndHappinessDecide)
{
    const auto &c = GetParam();
    ScriptedDraws draws;
    if (c.draw)
        draws.push(*c.draw);
    Pet pet(c.vrolijk, 50, 100, draws.picker());

    const auto reaction = pet.vraag(c.text);

    EXPECT_EQ(reaction.speech, std::string(c.speech));
    EXPECT_EQ(reaction.clearQuestion, c.clearQuestion);
    EXPECT_EQ(pet.vrolijk(), c.vrolijkAfter);
    EXPECT_EQ(pet.honger(), 50);
    EXPECT_EQ(pet.schoon(), 100);
    if (c.draw)
        EXPECT_EQ(draws.asked(), std::vector<std::int16_t>{11});
    else
        EXPECT_TRUE(draws.asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    NotAQuestion, Question,
    testing::Values(
        QuestionCase{"Empty", "", 50, {}, lines::vraagGeenVraag, true, 50},
        QuestionCase{"TrailingBlank", "Ben je lief? ", 50, {}, lines::vraagGeenVraag, true, 50},
        QuestionCase{"NoMark", "Hallo", 50, {}, lines::vraagGeenVraag, true, 50},
        QuestionCase{"InvertedMark", "Hoe gaat het\u00bf", 50, {}, lines::vraagGeenVraag, true, 50},
        QuestionCase{"FullWidthMark", "Hoe gaat het\uff1f", 50, {}, lines::vraagGeenVraag, true, 50},
        QuestionCase{"MarkThenNewline", "Wat?\n", 50, {}, lines::vraagGeenVraag, true, 50},
        QuestionCase{"SaturationOnlyForQuestions", "Hoi", 100, {}, lines::vraagGeenVraag, true, 100},
        QuestionCase{"NegativeUntouched", "Hoi", -30, {}, lines::vraagGeenVraag, true, -30}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    AQuestion, Question,
    testing::Values(
        QuestionCase{"MarkAlone", "?", 50, 7, "Ahum?", true, 65},
        QuestionCase{"AfterAccents", "Hé, ben jij één?", 50, 0,
                     "Denk je nou echt dat ik, als knuffeloor, mij met dit soort dingen bezig houdt?",
                     true, 65},
        QuestionCase{"Saturated", "Ben je blij?", 100, {}, "Je lult me de oren van m'n lijf man!",
                     false, 100},
        QuestionCase{"Refusal", "Ben je blij?", 50, 10, "Ik wens niet meer met je te praten!",
                     false, 50},
        QuestionCase{"AnswerClampsAt100", "Ben je blij?", 90, 9,
                     "Weet je zelf wel de betekenis van de vraag die je net stelde?", true, 100},
        QuestionCase{"AnswerLiftsNegative", "Ben je blij?", -30, 4,
                     "Gaan we nog veel van dit soort debiele vragen stellen?", true, 0},
        QuestionCase{"AnswerFromLowest", "??", -32768, 8, "Ik zeg maar zo: ik zeg niks!", true, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Questions, EveryAnswerIndexGivesItsOwnLine)
{
    const std::string_view expected[] = {
        "Denk je nou echt dat ik, als knuffeloor, mij met dit soort dingen bezig houdt?",
        "Je denkt toch niet dat ik daar een antwoord op geef?",
        "Dat ligt er maar net aan hoe je het bekijkt. Kan je de vraag misschien wat duidelijker "
        "stellen?",
        "Dit soort vragen liggen beneden mijn niveau.",
        "Gaan we nog veel van dit soort debiele vragen stellen?",
        "Op deze vraag kan ik wel een enigszins positief antwoord geven.",
        "Voordat je dit soort vragen stelt, is het misschien handig als je ze eerst aan jezelf "
        "stelt.",
        "Ahum?",
        "Ik zeg maar zo: ik zeg niks!",
        "Weet je zelf wel de betekenis van de vraag die je net stelde?",
    };
    for (std::int16_t a = 0; a < 10; ++a) {
        ScriptedDraws draws{a};
        Pet pet(0, 50, 100, draws.picker());
        const auto reaction = pet.vraag("Waarom?");
        EXPECT_EQ(reaction.speech, std::string(expected[a])) << "answer " << a;
        EXPECT_TRUE(reaction.clearQuestion);
        EXPECT_EQ(pet.vrolijk(), 15);
    }
}

TEST(Questions, ASaturatedPetKeepsSnubbingUntilATickLowersIt)
{
    ScriptedDraws draws;
    Pet pet(100, 50, 100, draws.picker());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(pet.vraag("Nog een vraag?").clearQuestion);
    EXPECT_TRUE(draws.asked().empty());
    pet.tik();
    draws.push(3);
    EXPECT_EQ(pet.vraag("Nog een vraag?").speech,
              std::string("Dit soort vragen liggen beneden mijn niveau."));
    EXPECT_EQ(pet.vrolijk(), 100);
}
