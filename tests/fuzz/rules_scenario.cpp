/*
 * Plays a byte string as a sequence of pet operations and checks each step against an independent
 * restatement of the rules. One Bytes cursor feeds the start values, the operation codes, the
 * question texts and the scripted draws, so a draw consumes the byte right after the operation
 * that made it. For each step, drawFor says whether and among how many replies the pet must draw,
 * expected gives the vitals, speech and clearQuestion that draw must produce, and check compares
 * them, plus two model-free bounds, with the real pet and aborts through fail on the first
 * mismatch.
 */
#include "rules_scenario.h"

#include "core/lines.h"
#include "core/pet.h"
#include "tests/support/action.h"
#include "tests/support/every_line.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/show_vitals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace lines = knuffeloor::lines;
using knuffeloor::Pet;
using knuffeloor::Reaction;
using knuffeloor::Vital;
using knuffeloor::Vitals;
using knuffeloor::test::Action;
using knuffeloor::test::nameOf;
using Op = Action;

// Unclamped changes stop at these bounds: -32768 - 5 gives -32768, where a 16-bit wrap would give
// 32763.
constexpr int lowest = -32768;
constexpr int highest = 32767;
constexpr long tickBudget = 7000; // enough for a new pet to sink to -32768

const char *scenarioName = "(unnamed input)";

class Bytes {
  public:
    Bytes(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_at >= m_size; }
    std::uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }
    int next16()
    {
        const int lo = next();
        // Little-endian: 0x34 then 0x12 give 0x1234; reading lo in its own statement fixes which
        // byte comes first.
        return lo | (next() << 8);
    }
    std::string_view take(std::size_t n)
    {
        // Cuts n to what is left: with 8 bytes and m_at at 5, asking for 10 gives 3.
        n = std::min(n, m_size - std::min(m_at, m_size));
        const std::string_view piece(reinterpret_cast<const char *>(m_data) + m_at, n);
        m_at += n;
        return piece;
    }

  private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// ---- The model: the rules restated in plain int arithmetic. ----

// A change whose result leaves the 16-bit range stops at its bound.
Vital limited(int v)
{
    return static_cast<Vital>(std::clamp(v, lowest, highest));
}
Vital clamped(int v)
{
    // Used after limited: honger 90 + 25 gives 100, and a vital at -32768 that eats gives 0, since
    // -32743 is raised to 0.
    return static_cast<Vital>(v < 0 ? 0 : (v > 100 ? 100 : v));
}

// The last code point of a UTF-8 text, each ill-formed piece read as one
// U+FFFD (maximal subparts); none for the empty text.
std::optional<char32_t> lastCodePoint(std::string_view text)
{
    std::optional<char32_t> last;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i++]);
        int more = 0;
        // Only the first continuation byte is narrowed: after E0 it must be A0..BF, after ED
        // 80..9F, after F0 90..BF, after F4 80..8F; later ones are 80..BF.
        unsigned char lo = 0x80, hi = 0xBF; // range of the first continuation byte
        char32_t cp = b;
        if (b < 0x80) {
            last = b;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            more = 1, cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2, cp = b & 0x0F;
            lo = b == 0xE0 ? 0xA0 : 0x80;
            hi = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3, cp = b & 0x07;
            lo = b == 0xF0 ? 0x90 : 0x80;
            hi = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            last = U'\uFFFD';
            continue;
        }
        bool whole = true;
        for (int k = 0; k < more; ++k) {
            const auto c = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
            // A failing byte is not consumed and is read again as a lead byte: bytes E2 3F give
            // U+FFFD and then '?', so that text counts as a question.
            if (i >= text.size() || c < lo || c > hi) {
                whole = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
            ++i;
            lo = 0x80, hi = 0xBF;
        }
        last = whole ? cp : U'\uFFFD';
    }
    return last;
}

bool isQuestion(std::string_view text)
{
    return lastCodePoint(text) == U'?';
}

// The number of replies the operation draws among, or none when it answers
// without a draw.
std::optional<int> drawFor(Op op, const Vitals &v, std::string_view text)
{
    switch (op) {
    case Op::Tik:
        return std::nullopt;
    case Op::Aanraken:
        return 5;
    case Op::Eten:
        // Guards look at the vitals before the operation: eten at honger 100 draws nothing, at 99
        // it draws among 3.
        return v.honger >= 100 ? std::nullopt : std::optional(3);
    case Op::Straf:
        return v.vrolijk == 0 ? std::nullopt : std::optional(3);
    case Op::Aaien:
        return v.vrolijk >= 100 ? std::nullopt : std::optional(3);
    case Op::Wassen:
        return v.schoon >= 100 ? std::nullopt : std::optional(3);
    case Op::Vraag:
        if (!isQuestion(text) || v.vrolijk >= 100)
            return std::nullopt;
        // Only a text ending in '?' with vrolijk below 100 draws; draw 10 of the 11 is the refusal
        // in expected.
        return 11;
    }
    return std::nullopt;
}

struct Outcome {
    Vitals vitals;
    std::optional<std::string_view> speech;
    bool clearQuestion = false;
};

// What the operation must do, given the draw r when it makes one.
Outcome expected(Op op, Vitals v, std::string_view text, int r)
{
    // Starting from the old vitals means any vital a case does not set stays unchanged; r is -1
    // where drawFor gives no draw, and only drawing cases read it.
    Outcome o{v, std::nullopt, false};
    auto &n = o.vitals;
    switch (op) {
    case Op::Tik:
        n.vrolijk = limited(v.vrolijk - 5);
        n.honger = limited(v.honger - 5);
        n.schoon = limited(v.schoon - 5);
        // Later checks overwrite earlier ones, so schoon's warning beats honger's, which beats
        // vrolijk's: from {3, 50, 2} a tick gives {-2, 45, -3} and the schoon line.
        if (n.vrolijk <= 0)
            o.speech = lines::tikVrolijk;
        if (n.honger <= 0)
            o.speech = lines::tikHonger;
        if (n.schoon <= 0)
            o.speech = lines::tikSchoon;
        break;
    case Op::Aanraken:
        o.speech = lines::aanraken[r];
        break;
    case Op::Eten:
        if (v.honger >= 100) {
            // The guard's penalty is only limited, so vrolijk may sink below 0.
            n.vrolijk = limited(v.vrolijk - 10);
            o.speech = lines::etenGuard;
        } else {
            n.honger = clamped(limited(v.honger + 25));
            n.schoon = limited(v.schoon - 5);
            o.speech = lines::eten[r];
        }
        break;
    case Op::Straf:
        if (v.vrolijk == 0) {
            o.speech = lines::strafGuard;
        } else {
            // The guard is vrolijk == 0 exactly; a negative vrolijk still draws, and clamping then
            // raises it: -20 - 15 = -35 gives 0.
            n.vrolijk = clamped(limited(v.vrolijk - 15));
            o.speech = lines::straf[r];
        }
        break;
    case Op::Aaien:
        if (v.vrolijk >= 100) {
            o.speech = lines::aaienGuard;
        } else {
            if (r != 2)
                n.vrolijk = clamped(limited(v.vrolijk + 10));
            o.speech = lines::aaien[r];
        }
        break;
    case Op::Wassen:
        if (v.schoon >= 100) {
            n.vrolijk = limited(v.vrolijk - 10);
            o.speech = lines::wassenGuard;
        } else {
            n.schoon = clamped(limited(v.schoon + 15));
            o.speech = lines::wassen[r];
        }
        break;
    case Op::Vraag:
        if (!isQuestion(text)) {
            o.speech = lines::vraagGeenVraag;
            o.clearQuestion = true;
        } else if (v.vrolijk >= 100) {
            o.speech = lines::vraagVerzadigd;
        } else if (r == 10) {
            o.speech = lines::vraag[10];
        } else {
            n.vrolijk = clamped(limited(v.vrolijk + 15));
            o.speech = lines::vraag[r];
            o.clearQuestion = true;
        }
        break;
    }
    return o;
}

// ---- Checks that hold whatever the path, independent of the model. ----

// The amount by which an operation may move each vital; 0 where it may not.
Vitals amountsOf(Op op)
{
    // Each field is the one step a rule may take on that vital; for eten, vrolijk's -10 is the
    // guard's penalty.
    switch (op) {
    case Op::Tik:
        return {-5, -5, -5};
    case Op::Aanraken:
        return {0, 0, 0};
    case Op::Eten:
        return {-10, 25, -5};
    case Op::Straf:
        return {-15, 0, 0};
    case Op::Aaien:
        return {10, 0, 0};
    case Op::Wassen:
        return {-10, 0, 15};
    case Op::Vraag:
        return {15, 0, 0};
    }
    return {0, 0, 0};
}

// Unchanged, or moved by the amount, possibly stopped at -32768 or clamped
// into 0..100; never wrapped and never above 100.
bool movedByTheRules(int before, int after, int amount)
{
    const int exact = before + amount;
    // Checked without the model: straf from vrolijk -20 may leave -20, give -35 or, clamped, 0;
    // any result above 100 fails whatever the amount.
    return after <= 100 &&
           (after == before || after == exact || (exact < lowest && after == lowest) ||
            (exact < 0 && after == 0) || (exact > 100 && after == 100));
}

// ---- Playing and reporting. ----

std::string show(std::optional<std::string_view> speech)
{
    return speech ? "\"" + std::string(*speech) + "\"" : std::string("(none)");
}

std::string show(const std::optional<std::string> &speech)
{
    return show(speech ? std::optional<std::string_view>(*speech) : std::nullopt);
}

struct Step {
    long index;
    Op op;
    Vitals before;
    std::string_view text;
};

[[noreturn]] void fail(const Step &s, const std::string &what)
{
    std::fprintf(stderr, "%s: step %ld, %s from {%d, %d, %d}", scenarioName, s.index, nameOf(s.op),
                 s.before.vrolijk, s.before.honger, s.before.schoon);
    if (s.op == Op::Vraag) {
        std::fprintf(stderr, " with a text of %zu bytes ending in", s.text.size());
        // Only the last six bytes are printed, in hex, since the ending decides whether the text
        // is a question.
        for (auto i = s.text.size() > 6 ? s.text.size() - 6 : 0; i < s.text.size(); ++i)
            std::fprintf(stderr, " %02x", static_cast<unsigned char>(s.text[i]));
    }
    std::fprintf(stderr, ": %s\n", what.c_str());
    std::abort();
}

void check(const Step &step, const Pet &pet, const Reaction &reaction,
           std::span<const knuffeloor::test::Draw> draws)
{
    const auto wanted = drawFor(step.op, step.before, step.text);
    // Draws are checked first, so that draws.front().r is read below only when exactly one draw
    // was made.
    if (!wanted && !draws.empty())
        fail(step, "drew among " + std::to_string(draws.front().n) + " where a guard answers");
    if (wanted && (draws.size() != 1 || draws.front().n != *wanted))
        fail(step, "made " + std::to_string(draws.size()) + " draws (first n = " +
                       (draws.empty() ? std::string("-") : std::to_string(draws.front().n)) +
                       ") where one draw among " + std::to_string(*wanted) + " is due");

    const auto want = expected(step.op, step.before, step.text, wanted ? draws.front().r : -1);
    const auto got = pet.vitals();
    if (got != want.vitals)
        fail(step, "vitals " + show(got) + ", the rules give " + show(want.vitals));
    if (reaction.speech != want.speech)
        fail(step, "said " + show(reaction.speech) + ", the rules give " + show(want.speech));
    if (reaction.clearQuestion != want.clearQuestion)
        fail(step, std::string("clearQuestion ") + (reaction.clearQuestion ? "true" : "false") +
                       ", the rules give " + (want.clearQuestion ? "true" : "false"));

    // These checks do not use expected, so they still catch a fault the model and the pet share.
    if (reaction.speech && !knuffeloor::test::isALineOfThePet(*reaction.speech))
        fail(step, "said something that is none of the pet's lines: " + show(reaction.speech));
    const auto amounts = amountsOf(step.op);
    if (!movedByTheRules(step.before.vrolijk, got.vrolijk, amounts.vrolijk) ||
        !movedByTheRules(step.before.honger, got.honger, amounts.honger) ||
        !movedByTheRules(step.before.schoon, got.schoon, amounts.schoon))
        fail(step, "a vital moved by no rule of " + std::string(nameOf(step.op)) + ": " +
                       show(got));
}

Vital startVital(Bytes &bytes)
{
    // Two bytes as a signed 16-bit value; values above 100 fold into 0..100, so 200 gives 99 while
    // -1 stays -1.
    const int raw = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes.next16()));
    return static_cast<Vital>(raw > 100 ? raw % 101 : raw);
}

} // namespace

void setScenarioName(const char *name)
{
    scenarioName = name;
}

void playRulesScenario(const std::uint8_t *data, std::size_t size)
{
    Bytes bytes(data, size);
    // Every draw is answered by the input.
    knuffeloor::test::ScriptedDraws draws;
    draws.setFallback(
        [&](std::int16_t n) { return static_cast<std::int16_t>(n > 0 ? bytes.next() % n : 0); });
    const Pet::Picker picker = draws.picker();

    Vitals start = Pet::start;
    // An even or missing first byte keeps the default start; an odd one reads six more bytes for
    // the three vitals.
    if (bytes.next() % 2 == 1) {
        start.vrolijk = startVital(bytes);
        start.honger = startVital(bytes);
        start.schoon = startVital(bytes);
    }
    // The default start goes through the one-argument constructor, so both constructors are
    // checked; step 0 in a failure means construction.
    auto pet = start == Pet::start ? Pet(picker) : Pet(start, picker);
    if (pet.vitals() != start)
        fail({0, Op::Tik, start, {}}, "a new pet reads " + show(pet.vitals()));

    long ticks = 0;
    long index = 0;
    const auto play = [&](Op op, std::string_view text) {
        Step step{++index, op, pet.vitals(), text};
        const auto drawnBefore = draws.drawn().size();
        const Reaction reaction = knuffeloor::test::perform(pet, op, text);
        // Only the draws made during this operation, found by the count taken before it, are
        // passed to check.
        check(step, pet, reaction, std::span(draws.drawn()).subspan(drawnBefore));
    };

    while (!bytes.atEnd()) {
        switch (bytes.next() % 8) {
        case 0:
            play(Op::Tik, {});
            ++ticks;
            break;
        case 1: {
            // Byte b asks for (b + 1) * 32 ticks, 32 to 8192, cut to what remains of tickBudget;
            // once that is spent, each burst still plays one tick.
            const long burst = std::min<long>((bytes.next() + 1) * 32L, tickBudget - ticks);
            for (long k = 0; k < std::max(burst, 1L); ++k)
                play(Op::Tik, {});
            ticks += std::max(burst, 1L);
            break;
        }
        case 2:
            play(Op::Aanraken, {});
            break;
        case 3:
            play(Op::Eten, {});
            break;
        case 4:
            play(Op::Straf, {});
            break;
        case 5:
            play(Op::Aaien, {});
            break;
        case 6:
            play(Op::Wassen, {});
            break;
        case 7: {
            std::size_t length = bytes.next();
            if (length == 255)
                length = static_cast<std::size_t>(bytes.next16());
            play(Op::Vraag, bytes.take(length));
            break;
        }
        }
    }
}
