#pragma once

#include "core/pet.h"

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

// Stands in for the random choice of replies: hands out scripted indices and
// remembers every n it was asked for, so tests can tell whether a draw happened.
class ScriptedDraws {
public:
    ScriptedDraws(std::initializer_list<std::int16_t> script = {}) : m_script(script) {}

    knuffeloor::Pet::Picker picker()
    {
        return [this](std::int16_t n) {
            m_asked.push_back(n);
            if (m_script.empty())
                throw std::logic_error("a draw that the test did not expect");
            const auto next = m_script.front();
            m_script.pop_front();
            return next;
        };
    }

    void push(std::int16_t index) { m_script.push_back(index); }
    const std::vector<std::int16_t> &asked() const { return m_asked; }

private:
    std::deque<std::int16_t> m_script;
    std::vector<std::int16_t> m_asked;
};
