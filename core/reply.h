#pragma once

#include <cstdint>
#include <functional>

namespace knuffeloor {

// One random index in 0..n-1. Reseeds the program's one generator from the
// time of day before the draw, however close together two draws come.
std::int16_t pickReply(std::int16_t n);

// The index that a uniform r in [0, 1) picks among n replies: r * n in double
// precision, rounded down. Each index takes an equal share 1/n of [0, 1).
std::int16_t replyIndex(float r, std::int16_t n);

// The clock pickReply reseeds from: seconds since local midnight.
using ReplyClock = std::function<float()>;

float secondsSinceMidnight();

// Replaces the clock (tests drive the choice of replies through it); an empty
// function puts the real clock back.
void setReplyClock(ReplyClock clock);

} // namespace knuffeloor
