/*
 * Gathers every line the pet can say into one list, built once, and answers whether a text is one
 * of them.
 */
#include "every_line.h"

#include "core/lines.h"

#include <algorithm>

namespace knuffeloor::test {

const std::vector<std::string_view> &everyLine()
{
    // The static is filled by the lambda on the first call only, and the same vector is returned
    // after that.
    static const std::vector<std::string_view> all = [] {
        // The single lines come first, followed by each list of lines in turn.
        std::vector<std::string_view> out{
            lines::tikVrolijk,  lines::tikHonger,      lines::tikSchoon,
            lines::etenGuard,   lines::strafGuard,     lines::aaienGuard,
            lines::wassenGuard, lines::vraagGeenVraag, lines::vraagVerzadigd};
        // Appends a whole list of lines to out.
        const auto add = [&](const auto &list) { out.insert(out.end(), list.begin(), list.end()); };
        add(lines::aanraken);
        add(lines::eten);
        add(lines::straf);
        add(lines::aaien);
        add(lines::wassen);
        add(lines::vraag);
        return out;
    }();
    return all;
}

bool isALineOfThePet(std::string_view text)
{
    const auto &all = everyLine();
    // A linear search that compares characters, so an equal text from anywhere matches.
    return std::find(all.begin(), all.end(), text) != all.end();
}

} // namespace knuffeloor::test
