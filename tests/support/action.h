#pragma once

#include "core/pet.h"

#include <array>
#include <string_view>

namespace knuffeloor::test {

// Every operation of the pet, so that tests can name one in a table.
enum class Action { Tik, Aanraken, Eten, Straf, Aaien, Wassen, Vraag };

inline constexpr std::array everyAction{Action::Tik,   Action::Aanraken, Action::Eten,
                                        Action::Straf, Action::Aaien,    Action::Wassen,
                                        Action::Vraag};

// The operation's own name: "tik", "eten" ...
const char *nameOf(Action action);

// Calls the operation on the pet; `question` is the text that vraag is asked.
Reaction perform(Pet &pet, Action action, std::string_view question = {});

} // namespace knuffeloor::test
