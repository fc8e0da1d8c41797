#pragma once

#include "core/pet.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

namespace knuffeloor::test {

// One draw the pet made: among n replies, index r.
struct Draw {
    std::int16_t n;
    std::int16_t r;

    bool operator==(const Draw &) const = default;
};

// Stands in for the random choice of replies: hands out scripted indices and
// logs every draw, so tests can tell whether, and among how many, the pet drew.
// The pet's picker refers to this object, which must outlive the pet.
class ScriptedDraws {
  public:
    // Answers a draw once the script is used up.
    using Fallback = std::function<std::int16_t(std::int16_t n)>;

    ScriptedDraws(std::initializer_list<std::int16_t> script = {});

    Pet::Picker picker();

    void push(std::int16_t index) { m_script.push_back(index); }
    // Replaces whatever is left of the script.
    void script(std::vector<std::int16_t> indices);
    bool scriptUsedUp() const { return m_script.empty(); }

    // By default a draw beyond the script is a fault of the test and throws
    // std::logic_error; where throwing cannot be (inside an event handler),
    // a fallback reports it or answers from elsewhere.
    void setFallback(Fallback fallback) { m_fallback = std::move(fallback); }

    const std::vector<Draw> &drawn() const { return m_drawn; }
    // The n of every draw, in order.
    std::vector<std::int16_t> asked() const;

    // Empties the script and the log and drops the fallback.
    void reset();

  private:
    std::int16_t draw(std::int16_t n);

    std::deque<std::int16_t> m_script;
    std::vector<Draw> m_drawn;
    Fallback m_fallback;
};

} // namespace knuffeloor::test
