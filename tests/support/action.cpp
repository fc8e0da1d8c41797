/*
 * Maps each Action to its name and to the matching call on the pet, so that tests can drive
 * operations from a table.
 */
#include "action.h"

#include <iterator>

namespace knuffeloor::test {

const char *nameOf(Action action)
{
    // In the order of the enum.
    static constexpr const char *names[] = {"tik",   "aanraken", "eten", "straf",
                                            "aaien", "wassen",   "vraag"};
    // Ties the names array to the number of actions; the order must still follow the enum by hand.
    static_assert(std::size(names) == everyAction.size());
    // Indexes by the enum's value: Eten is 2 and gives "eten".
    return names[static_cast<std::size_t>(action)];
}

Reaction perform(Pet &pet, Action action, std::string_view question)
{
    switch (action) {
    case Action::Tik:
        return pet.tik();
    case Action::Aanraken:
        return pet.aanraken();
    case Action::Eten:
        return pet.eten();
    case Action::Straf:
        return pet.straf();
    case Action::Aaien:
        return pet.aaien();
    case Action::Wassen:
        return pet.wassen();
    case Action::Vraag:
        // Only vraag uses question; the other operations ignore it.
        return pet.vraag(question);
    }
    // Reached only for a value outside the enum, and returns a default Reaction.
    return {};
}

} // namespace knuffeloor::test
