#include "core/pet.h"
#include "core/random_source.h"
#include "core/reply.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <set>
#include <vector>
#ifdef __wasi__
#include <time.h>
#else
#include <thread>
#endif

using namespace knuffeloor;

namespace {

// WebAssembly without threads has no std::this_thread; WASI sleeps on its clock.
void pause(std::chrono::milliseconds time)
{
#ifdef __wasi__
    const timespec wait{0, static_cast<long>(std::chrono::nanoseconds(time).count())};
    nanosleep(&wait, nullptr);
#else
    std::this_thread::sleep_for(time);
#endif
}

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

TEST_F(ReplyChoice, TheRealClockReadsLocalSecondsSinceMidnight)
{
    using namespace std::chrono;
    // The local time of day of an instant of the system clock, in seconds
    // with their fraction: whole seconds rounded down, as a calendar does.
    const auto timeOfDay = [](system_clock::time_point at) {
        const auto whole = floor<seconds>(at);
        const std::time_t t = whole.time_since_epoch().count();
        std::tm local{};
#ifdef _WIN32
        localtime_s(&local, &t);
#else
        localtime_r(&t, &local);
#endif
        return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
               duration<double>(at - whole).count();
    };
    // Each reading lies between the times of day read from the same clock just
    // before and just after it, give or take one step of the float that holds
    // it (up to 7.8 ms late in the day). Rounding to float never leaves those
    // bounds, at a whole second as anywhere else. When the time of day goes
    // back between the two reads (at midnight, or as summer time ends), the
    // reading may belong to either side.
    const float lowest = -std::numeric_limits<float>::infinity();
    const float highest = std::numeric_limits<float>::infinity();
    // A reading counts as precise when its bounds keep clear of every whole
    // second by more than two steps (rounding, then the step allowed): it
    // cannot then be a whole number, so the clock gives fractions.
    const double margin = 2.0 / 128; // the float's step is at most 1/128 s below 131072 s
    int precise = 0;
    float first = 0.0f, last = 0.0f;
    double firstBefore = 0.0, lastAfter = 0.0;
    for (int reading = 0; reading < 500 && precise < 3; ++reading) {
        const double before = timeOfDay(system_clock::now());
        const float now = secondsSinceMidnight();
        const double after = timeOfDay(system_clock::now());
        const float low = std::nextafter(static_cast<float>(before), lowest);
        const float high = std::nextafter(static_cast<float>(after), highest);
        if (before <= after) {
            ASSERT_TRUE(low <= now && now <= high)
                << std::fixed << now << " read between " << before << " and " << after;
        } else {
            ASSERT_TRUE(low <= now || now <= high)
                << std::fixed << now << " read between " << before << " and " << after
                << ", across the start of a day";
        }
        ASSERT_GE(now, 0.0f);
        ASSERT_LE(now, 86400.0f);

        const bool clearOfWholeSeconds = before <= after &&
                                         std::floor(before) == std::floor(after) &&
                                         before - std::floor(before) > margin &&
                                         std::ceil(after) - after > margin;
        if (clearOfWholeSeconds) {
            EXPECT_NE(now, std::floor(now)) << "a precise reading without a fraction";
            if (precise++ == 0) {
                first = now;
                firstBefore = before;
            }
            last = now;
            lastAfter = after;
        }
        // Not a divisor of a second, so the readings walk through it.
        pause(milliseconds(37));
    }
    ASSERT_EQ(precise, 3) << "no three readings clear of a whole second";
    // It runs with the time: the later reading is later, unless the time of
    // day went back in between.
    if (lastAfter >= firstBefore) {
        EXPECT_GT(last, first);
    }
}
