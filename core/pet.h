#pragma once

#include "reaction.h"
#include "reply.h"
#include "vital.h"
#include "vitals.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

namespace knuffeloor {

// The pet: its three vitals and every rule about them. It knows nothing of
// windows; each operation changes the vitals and says what to show.
class Pet {
public:
    // Draws an index in 0..n-1; the real program always uses pickReply.
    using Picker = std::function<std::int16_t(std::int16_t n)>;

    static constexpr Vital startVrolijk = 50;
    static constexpr Vital startHonger = 50;
    static constexpr Vital startSchoon = 100;
    static constexpr Vitals start{startVrolijk, startHonger, startSchoon};

    // Time passes for the pet in steps of twenty seconds: one tik each.
    static constexpr std::chrono::milliseconds tikInterval{20000};

    // The index of the stroke reply that ends before the stroke lands:
    // "Zal ik jou eens aaien?" changes nothing.
    static constexpr std::int16_t aaienZonderAai = 2;

    explicit Pet(Picker pick = pickReply);
    explicit Pet(Vitals vitals, Picker pick = pickReply);
    Pet(Vital vrolijk, Vital honger, Vital schoon, Picker pick = pickReply);

    Vital vrolijk() const { return m_vrolijk; }
    Vital honger() const { return m_honger; }
    Vital schoon() const { return m_schoon; }
    Vitals vitals() const { return {m_vrolijk, m_honger, m_schoon}; }

    // Twenty seconds pass: every vital drops by 5, with no floor.
    Reaction tik();
    // The player clicks the pet.
    Reaction aanraken();
    // The four care buttons.
    Reaction eten();
    Reaction straf();
    Reaction aaien();
    Reaction wassen();
    // A typed question, UTF-8, exactly as it stands in the question box.
    Reaction vraag(std::string_view text);

private:
    Vital m_vrolijk;
    Vital m_honger;
    Vital m_schoon;
    Picker m_pick;
};

} // namespace knuffeloor
