/*
 * Checks vraag: text whose last character is not '?' gets vraagGeenVraag with no draw and no
 * change, a question at vrolijk 100 gets vraagVerzadigd without a draw, and any other question
 * draws one of eleven replies. A drawn answer raises vrolijk by 15, clamped to 0..100, and asks to
 * clear the question; the refusal at index 10 changes nothing and keeps the question.
 */
#include "core/lines.h"
#include "core/pet.h"
#include "tests/support/scripted_draws.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace knuffeloor;
using namespace knuffeloor::test;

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
    // honger and schoon are fixed at 50 and 100 so the checks below show that vraag never touches
    // them.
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

// Only a plain '?' as the very last character counts: a trailing blank or newline, an inverted
// mark or a full-width mark all fail. This check comes before saturation, so at vrolijk 100 a
// non-question still gets vraagGeenVraag and is cleared.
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

// Accented multibyte letters before the mark do not hide it. Worked rows: 90+15 clamps to 100,
// -30+15 lifts to 0, and -32768+15 also ends at 0; index 10 leaves vrolijk at 50 and keeps the
// question.
INSTANTIATE_TEST_SUITE_P(
    AQuestion, Question,
    testing::Values(
        QuestionCase{"MarkAlone", "?", 50, 7, lines::vraag[7], true, 65},
        QuestionCase{"AfterAccents", "Hé, ben jij één?", 50, 0,
                     lines::vraag[0],
                     true, 65},
        QuestionCase{"Saturated", "Ben je blij?", 100, {}, lines::vraagVerzadigd,
                     false, 100},
        QuestionCase{"Refusal", "Ben je blij?", 50, 10, lines::vraag[10],
                     false, 50},
        QuestionCase{"AnswerClampsAt100", "Ben je blij?", 90, 9,
                     lines::vraag[9], true, 100},
        QuestionCase{"AnswerLiftsNegative", "Ben je blij?", -30, 4,
                     lines::vraag[4], true, 0},
        QuestionCase{"AnswerFromLowest", "??", -32768, 8, lines::vraag[8], true, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Questions, EveryAnswerIndexGivesItsOwnLine)
{
    // Indices 0 to 9 are the answers that count; from vrolijk 0 each leaves it at 15.
    for (std::int16_t a = 0; a < 10; ++a) {
        ScriptedDraws draws{a};
        Pet pet(0, 50, 100, draws.picker());
        const auto reaction = pet.vraag("Waarom?");
        EXPECT_EQ(reaction.speech, std::string(lines::vraag[a])) << "answer " << a;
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
    // The tick lowers vrolijk from 100 to 95, below the saturation guard, so the next question
    // draws index 3 and 95+15 clamps back to 100.
    pet.tik();
    draws.push(3);
    EXPECT_EQ(pet.vraag("Nog een vraag?").speech, std::string(lines::vraag[3]));
    EXPECT_EQ(pet.vrolijk(), 100);
}
