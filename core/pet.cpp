#include "pet.h"

#include "lines.h"

#include <string>
#include <utility>

namespace knuffeloor {

namespace {

Reaction say(std::string_view line, bool clearQuestion = false)
{
    return Reaction{std::string(line), clearQuestion};
}

template <std::size_t N>
std::int16_t draw(const Pet::Picker &pick, const std::array<std::string_view, N> &)
{
    return pick(static_cast<std::int16_t>(N));
}

} // namespace

Pet::Pet(Picker pick)
    : Pet(start, std::move(pick))
{
}

Pet::Pet(Vitals vitals, Picker pick)
    : Pet(vitals.vrolijk, vitals.honger, vitals.schoon, std::move(pick))
{
}

Pet::Pet(Vital vrolijk, Vital honger, Vital schoon, Picker pick)
    : m_vrolijk(vrolijk)
    , m_honger(honger)
    , m_schoon(schoon)
    , m_pick(std::move(pick))
{
}

Reaction Pet::tik()
{
    m_vrolijk = addVital(m_vrolijk, -5);
    m_honger = addVital(m_honger, -5);
    m_schoon = addVital(m_schoon, -5);

    // Every test is made; the last one that holds has the final word.
    Reaction reaction;
    if (m_vrolijk <= 0)
        reaction = say(lines::tikVrolijk);
    if (m_honger <= 0)
        reaction = say(lines::tikHonger);
    if (m_schoon <= 0)
        reaction = say(lines::tikSchoon);
    return reaction;
}

Reaction Pet::aanraken()
{
    return say(lines::aanraken.at(draw(m_pick, lines::aanraken)));
}

// The four care actions share one shape: a guard that answers instead of the
// action (and draws nothing), one draw among three replies, the change, and a
// clamp of the action's own vital only.

Reaction Pet::eten()
{
    if (m_honger >= vitalCeiling) {
        m_vrolijk = addVital(m_vrolijk, -10);
        return say(lines::etenGuard);
    }
    const auto reaction = say(lines::eten.at(draw(m_pick, lines::eten)));
    m_honger = addVital(m_honger, 25);
    m_schoon = addVital(m_schoon, -5);
    m_honger = clampVital(m_honger);
    return reaction;
}

Reaction Pet::straf()
{
    if (m_vrolijk == 0)
        return say(lines::strafGuard);
    const auto reaction = say(lines::straf.at(draw(m_pick, lines::straf)));
    m_vrolijk = clampVital(addVital(m_vrolijk, -15));
    return reaction;
}

Reaction Pet::aaien()
{
    if (m_vrolijk >= vitalCeiling)
        return say(lines::aaienGuard);
    const auto r = draw(m_pick, lines::aaien);
    const auto reaction = say(lines::aaien.at(r));
    if (r == aaienZonderAai)
        return reaction;
    m_vrolijk = clampVital(addVital(m_vrolijk, 10));
    return reaction;
}

Reaction Pet::wassen()
{
    if (m_schoon >= vitalCeiling) {
        m_vrolijk = addVital(m_vrolijk, -10);
        return say(lines::wassenGuard);
    }
    const auto reaction = say(lines::wassen.at(draw(m_pick, lines::wassen)));
    m_schoon = clampVital(addVital(m_schoon, 15));
    return reaction;
}

Reaction Pet::vraag(std::string_view text)
{
    // In UTF-8 the byte '?' never occurs inside a longer character, so the
    // last byte is '?' exactly when the last code point is U+003F.
    if (text.empty() || text.back() != '?')
        return say(lines::vraagGeenVraag, true);
    if (m_vrolijk >= vitalCeiling)
        return say(lines::vraagVerzadigd);
    const auto a = draw(m_pick, lines::vraag);
    if (static_cast<std::size_t>(a) == lines::vraagWeigering)
        return say(lines::vraag.at(a));
    m_vrolijk = clampVital(addVital(m_vrolijk, 15));
    return say(lines::vraag.at(a), true);
}

} // namespace knuffeloor
