#include "reply.h"

#include "random_source.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace knuffeloor {

namespace {

ReplyClock &currentClock()
{
    static ReplyClock clock;
    return clock;
}

// The local time of day of t. localtime_r is POSIX; the Windows C run time has
// localtime_s instead, with its arguments the other way round.
std::tm localTime(std::time_t t)
{
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    return local;
}

} // namespace

float secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const std::tm local = localTime(t);
    const auto fraction = duration<double>(now - system_clock::from_time_t(t)).count();
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    return static_cast<float>(seconds);
}

void setReplyClock(ReplyClock clock)
{
    currentClock() = std::move(clock);
}

std::int16_t replyIndex(float r, std::int16_t n)
{
    // A float times a small whole number is exact in double; no rounding to
    // float in between, so r just below k/n never lands on k.
    return static_cast<std::int16_t>(std::floor(static_cast<double>(r) * n));
}

std::int16_t pickReply(std::int16_t n)
{
    const auto &clock = currentClock();
    auto &source = RandomSource::shared();
    source.reseed(clock ? clock() : secondsSinceMidnight());
    return replyIndex(source.next(), n);
}

} // namespace knuffeloor
