// pet_lines: every line of the pet, one per line as "group<TAB>line" (UTF-8),
// for the scripts that check what the speech label shows. A care action's
// group holds its drawn lines and its guard's line.
#include "core/lines.h"

#include <cstdio>
#include <string_view>

namespace lines = knuffeloor::lines;

namespace {

void print(std::string_view group, std::string_view line)
{
    std::printf("%.*s\t%.*s\n", static_cast<int>(group.size()), group.data(), static_cast<int>(line.size()),
                line.data());
}

template <typename Lines> void printAll(std::string_view group, const Lines &all)
{
    for (std::string_view line : all)
        print(group, line);
}

} // namespace

int main()
{
    print("begroeting", lines::begroeting);
    printAll("aanraken", lines::aanraken);
    printAll("eten", lines::eten);
    print("eten", lines::etenGuard);
    printAll("straf", lines::straf);
    print("straf", lines::strafGuard);
    printAll("aaien", lines::aaien);
    print("aaien", lines::aaienGuard);
    printAll("wassen", lines::wassen);
    print("wassen", lines::wassenGuard);
    for (std::size_t i = 0; i < lines::vraag.size(); ++i)
        print(i == lines::vraagWeigering ? "weigering" : "antwoord", lines::vraag[i]);
    print("geenvraag", lines::vraagGeenVraag);
    print("verzadigd", lines::vraagVerzadigd);
    print("tik", lines::tikVrolijk);
    print("tik", lines::tikHonger);
    print("tik", lines::tikSchoon);
    return 0;
}
