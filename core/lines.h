/*
 * Holds every line the pet can say, grouped by the Pet action in pet.cpp that says it. Each group
 * has either a single line said in place of the action, or an array the pet's picker draws one
 * index from, with the array's size as the bound. Adding a reply means raising the array's count,
 * which also widens the draw.
 */
#pragma once

#include <array>
#include <string_view>

// Everything the pet can say, UTF-8, exactly as it says it.
namespace knuffeloor::lines {

using namespace std::string_view_literals;

// Said by tik when this vital has fallen to 0 or below after the drop of 5. When several vitals
// have, the last test, for tikSchoon, wins.
inline constexpr auto tikVrolijk = "Hé, waar blijf je nou!!! Ik wil met je spelen."sv;
inline constexpr auto tikHonger = "Ik ben niet in hongerstaking of zo hoor!"sv;
inline constexpr auto tikSchoon = "Ik stink onderhand uit mijn oren."sv;

// Touching the pet draws one of these five and changes no vital.
inline constexpr std::array<std::string_view, 5> aanraken{
    "Tjilp, tjilp"sv,
    "Hoi, ik ben de Knuffeloor"sv,
    "Twiet Twiet"sv,
    "Twiedel, twiedel"sv,
    "Hoe durf je me aan te raken???"sv,
};

// Said instead of feeding when honger is at vitalCeiling; it also takes 10 from vrolijk.
inline constexpr auto etenGuard = "Ik krijg onderhand kotsnijgingen!"sv;
inline constexpr std::array<std::string_view, 3> eten{
    "MMMMMMMM, das lekker!"sv,
    "Smak, smak, smak...... BUUUUUUUUUUURRP!!!"sv,
    "Dat smaakt naar meer!"sv,
};

// Said instead of punishing only when vrolijk is exactly 0.
inline constexpr auto strafGuard = "Ik ben onderhand al wel dood hoor!"sv;
inline constexpr std::array<std::string_view, 3> straf{
    "AU!!!! Vind je dat normaal man!!!"sv,
    "#^%&Ü]*%^$##$@^$#@#!@$#%$%#^%$*(&()"sv,
    "Sorry hoor, ik zal voortaan hééééél lief zijn."sv,
};

inline constexpr auto aaienGuard = "Je zit me zo vaak te aaien dat mijn veren uitvallen!!!"sv;
// When the draw equals aaienZonderAai, the reply is said but vrolijk does not rise.
inline constexpr std::array<std::string_view, 3> aaien{
    "Ahhhhhhhhhhhh, dat voelt goed!"sv,
    "Dat kriebelt!!!"sv,
    "Zal ik jou eens aaien?"sv,
};

inline constexpr auto wassenGuard = "Nou heb je me wel genoeg gewassen!"sv;
inline constexpr std::array<std::string_view, 3> wassen{
    "Das verfrissend!!!"sv,
    "Ik voel me weer helemaal schoon"sv,
    "Vergeet je me niet af te drogen?"sv,
};

// Said when the text is empty or its last byte is not '?'; the reaction asks for the question to
// be cleared.
inline constexpr auto vraagGeenVraag = "Behoren vragen niet te eindigen met een vraagteken?"sv;
inline constexpr auto vraagVerzadigd = "Je lult me de oren van m'n lijf man!"sv;
inline constexpr std::array<std::string_view, 11> vraag{
    "Denk je nou echt dat ik, als knuffeloor, mij met dit soort dingen bezig houdt?"sv,
    "Je denkt toch niet dat ik daar een antwoord op geef?"sv,
    "Dat ligt er maar net aan hoe je het bekijkt. Kan je de vraag misschien wat duidelijker stellen?"sv,
    "Dit soort vragen liggen beneden mijn niveau."sv,
    "Gaan we nog veel van dit soort debiele vragen stellen?"sv,
    "Op deze vraag kan ik wel een enigszins positief antwoord geven."sv,
    "Voordat je dit soort vragen stelt, is het misschien handig als je ze eerst aan jezelf stelt."sv,
    "Ahum?"sv,
    "Ik zeg maar zo: ik zeg niks!"sv,
    "Weet je zelf wel de betekenis van de vraag die je net stelde?"sv,
    "Ik wens niet meer met je te praten!"sv, // 10: the refusal
};
// Index of the refusal: drawing it leaves vrolijk as it was and keeps the question. Any other draw
// adds 15 to vrolijk and asks for the question to be cleared.
inline constexpr std::size_t vraagWeigering = 10;

// The speech label's text before the pet has said anything.
inline constexpr auto begroeting = "Hoi, ik ben de Knuffeloor!"sv;

} // namespace knuffeloor::lines
