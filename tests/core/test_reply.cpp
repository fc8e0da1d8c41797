#include "core/pet.h"
#include "core/random_source.h"
#include "core/reply.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <set>
#include <thread>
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
    float now = 0.0f;
    setReplyClock([&now] { return now; });
    std::set<std::int16_t> picked;
    for (float t : {45296.25f, 0.5f, 3600.0f, 86399.75f, 12.0f, 777.0f, 61.125f}) {
        now = t;
        const auto expected = replyIndex(RandomSource(t).next(), 11);
        picked.insert(expected);
        // With the clock standing still, every draw starts from the same seed.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pickReply(11), expected) << "clock at " << t;
    }
    // A draw that ignored the clock would give one index for all of them.
    EXPECT_GE(picked.size(), 3u) << "these times of day must pick different replies";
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
    // The local time of day in whole seconds, read the plain C way.
    const auto wholeSeconds = [] {
        const std::time_t now = std::time(nullptr);
        const std::tm local = *std::localtime(&now); // one thread: the shared result is safe
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    };
    int before = wholeSeconds();
    if (before > 86400 - 5) { // too close to midnight to compare; wait for the new day
        std::this_thread::sleep_for(std::chrono::seconds(6));
        before = wholeSeconds();
    }
    const float first = secondsSinceMidnight();
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    const float second = secondsSinceMidnight();
    const int after = wholeSeconds();

    EXPECT_GE(first, static_cast<float>(before));
    EXPECT_LT(second, static_cast<float>(after + 1));
    // It runs with the time, and in fractions of a second.
    EXPECT_GE(second - first, 0.1f);
    EXPECT_LT(second - first, 1.0f);
}
