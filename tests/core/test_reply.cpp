#include "core/pet.h"
#include "core/random_source.h"
#include "core/reply.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace knuffeloor;

namespace {

// Puts the real clock back after each test.
class ReplyChoice : public testing::Test {
protected:
    void TearDown() override { setReplyClock(nullptr); }
};

} // namespace

TEST_F(ReplyChoice, ReplyIndexRoundsTheProductDown)
{
    const float justBelowOne = std::nextafter(1.0f, 0.0f);
    const struct {
        float r;
        std::int16_t n3, n5, n11;
    } cases[] = {
        {0.0f, 0, 0, 0},
        {0.25f, 0, 1, 2},
        {0.5f, 1, 2, 5},
        {0.75f, 2, 3, 8},
        {justBelowOne, 2, 4, 10},
        // just below a boundary k/n must not round up to k
        {std::nextafter(1.0f / 3.0f, 0.0f), 0, 1, 3},
        {std::nextafter(0.2f, 0.0f), 0, 0, 2},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(replyIndex(c.r, 3), c.n3) << "r=" << c.r;
        EXPECT_EQ(replyIndex(c.r, 5), c.n5) << "r=" << c.r;
        EXPECT_EQ(replyIndex(c.r, 11), c.n11) << "r=" << c.r;
    }
}

TEST_F(ReplyChoice, GeneratorStaysBelowOneAndRepeatsForTheSameSeed)
{
    RandomSource a(1234.5f), b(1234.5f), c(1234.5078125f);
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        const float x = a.next();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        ASSERT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs) << "neighbouring seeds must give other sequences";
}

TEST_F(ReplyChoice, EveryDrawReseedsFromTheClock)
{
    setReplyClock([] { return 45296.25f; }); // 12:34:56.25
    const auto expected = replyIndex(RandomSource(45296.25f).next(), 11);
    // With the clock standing still, every draw starts from the same seed.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pickReply(11), expected);
}

TEST_F(ReplyChoice, DrawsCoverEveryIndexEvenlyAndNeverLeaveTheRange)
{
    float now = 0.0f;
    setReplyClock([&now] { return now; });
    for (std::int16_t n : {3, 5, 11}) {
        std::vector<int> counts(n, 0);
        const int draws = 30000;
        for (int i = 0; i < draws; ++i) {
            now = 0.01f * static_cast<float>(i); // a clock ticking through a day's first minutes
            const auto k = pickReply(n);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, n);
            ++counts[k];
        }
        for (int k = 0; k < n; ++k) {
            EXPECT_GT(counts[k], draws / n * 8 / 10) << "n=" << n << " k=" << k;
            EXPECT_LT(counts[k], draws / n * 12 / 10) << "n=" << n << " k=" << k;
        }
    }
}

TEST_F(ReplyChoice, AGuardThatAnswersLeavesTheGeneratorUntouched)
{
    Pet pet(100, 100, 100); // the real pickReply
    RandomSource::shared().reseed(777.0f);
    pet.vraag("Ben je blij?");
    pet.aaien();
    pet.eten(); // costs happiness, so the happiness guards go first
    pet.wassen();
    EXPECT_EQ(RandomSource::shared().next(), RandomSource(777.0f).next());
}

TEST_F(ReplyChoice, TheRealClockReadsSecondsSinceMidnight)
{
    const float t = secondsSinceMidnight();
    EXPECT_GE(t, 0.0f);
    EXPECT_LT(t, 86401.0f);
}
