#include "action.h"

namespace knuffeloor::test {

const char *nameOf(Action action)
{
    switch (action) {
    case Action::Tik:
        return "tik";
    case Action::Aanraken:
        return "aanraken";
    case Action::Eten:
        return "eten";
    case Action::Straf:
        return "straf";
    case Action::Aaien:
        return "aaien";
    case Action::Wassen:
        return "wassen";
    case Action::Vraag:
        return "vraag";
    }
    return "?";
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
        return pet.vraag(question);
    }
    return {};
}

} // namespace knuffeloor::test
