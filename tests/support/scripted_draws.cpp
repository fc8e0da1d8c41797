/*
 * Answers the pet's draws from a queue of scripted indices, then from an optional fallback. Each
 * draw is logged with its n and its answer. The picker it hands out calls back into this object.
 */
#include "scripted_draws.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace knuffeloor::test {

ScriptedDraws::ScriptedDraws(std::initializer_list<std::int16_t> script)
    : m_script(script)
{
}

Pet::Picker ScriptedDraws::picker()
{
    return [this](std::int16_t n) { return draw(n); };
}

void ScriptedDraws::script(std::vector<std::int16_t> indices)
{
    // The first index in the vector becomes the next answer.
    m_script.assign(indices.begin(), indices.end());
}

std::vector<std::int16_t> ScriptedDraws::asked() const
{
    std::vector<std::int16_t> ns;
    ns.reserve(m_drawn.size());
    for (const Draw &d : m_drawn)
        ns.push_back(d.n);
    return ns;
}

void ScriptedDraws::reset()
{
    m_script.clear();
    m_drawn.clear();
    m_fallback = nullptr;
}

// The script is used first, then the fallback. With neither, the draw is logged with index 0
// before failing, so drawn() and asked() still show the unexpected n.
std::int16_t ScriptedDraws::draw(std::int16_t n)
{
    std::int16_t r = 0;
    if (!m_script.empty()) {
        r = m_script.front();
        m_script.pop_front();
    } else if (m_fallback) {
        r = m_fallback(n);
    } else {
        m_drawn.push_back({n, r});
#if defined(__cpp_exceptions)
        throw std::logic_error("a draw that the test did not expect");
#else
        // Built without exceptions (WebAssembly): the test program ends here,
        // which fails the test as the exception would.
        std::fputs("a draw that the test did not expect\n", stderr);
        std::abort();
#endif
    }
    m_drawn.push_back({n, r});
    return r;
}

} // namespace knuffeloor::test
