/*
 * Parses the built-in layout text into rows once, and finds one row by window and control name.
 * Each line that is not blank and does not start with # is split on | into exactly nine trimmed
 * cells: window, control, a four-number rectangle, font family, points, an optional red,green,blue
 * colour and three naming cells. A malformed line, an empty table or a failed lookup prints the
 * reason and aborts.
 */
#include "layout_table.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace knuffeloor::test {

namespace {

[[noreturn]] void unreadable(const std::string &why)
{
    std::fprintf(stderr, "the layout table: %s\n", why.c_str());
    std::abort();
}

// Strips spaces, tabs and carriage returns at both ends, so a table saved with CRLF endings parses
// the same. An all-blank line becomes empty.
std::string trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

std::vector<std::string> split(const std::string &s, char separator)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    // A trailing separator yields a final empty cell: "a|b|" gives a, b and an empty cell, so nine
    // cells need exactly eight separators.
    for (;;) {
        const std::size_t end = s.find(separator, start);
        // When no separator remains, end is npos and substr takes the rest of the string.
        cells.push_back(trimmed(std::string_view(s).substr(start, end - start)));
        if (end == std::string::npos)
            return cells;
        start = end + 1;
    }
}

int number(const std::string &cell, const std::string &line)
{
    char *end = nullptr;
    const long value = std::strtol(cell.c_str(), &end, 10);
    // Rejects an empty cell and any trailing character that is not a digit; "12px" leaves end at
    // p.
    if (cell.empty() || *end != '\0')
        unreadable("not a number in: " + line);
    return static_cast<int>(value);
}

LayoutRow parse(const std::string &line)
{
    const std::vector<std::string> cells = split(line, '|');
    if (cells.size() != 9)
        unreadable("a row that is not well formed: " + line);
    // The rectangle cell holds four whitespace-separated numbers for left, top, width and height,
    // such as "120 240 1335 375".
    std::istringstream box(cells[2]);
    std::vector<int> edges;
    for (std::string value; box >> value;)
        edges.push_back(number(value, line));
    if (edges.size() != 4)
        unreadable("a rectangle that is not four numbers: " + line);

    LayoutRow row;
    row.window = cells[0];
    row.control = cells[1];
    row.twips = {edges[0], edges[1], edges[2], edges[3]};
    row.family = cells[3];
    // An empty points cell gives 0.
    row.points = cells[4].empty() ? 0 : std::strtod(cells[4].c_str(), nullptr);
    if (!cells[5].empty()) {
        const std::vector<std::string> rgb = split(cells[5], ',');
        if (rgb.size() != 3)
            unreadable("a colour that is not red,green,blue: " + line);
        row.colour = model::Rgb{static_cast<std::uint8_t>(number(rgb[0], line)),
                                static_cast<std::uint8_t>(number(rgb[1], line)),
                                static_cast<std::uint8_t>(number(rgb[2], line))};
    }
    row.namedBy = cells[6];
    row.describedBy = cells[7];
    row.readAs = cells[8];
    return row;
}

} // namespace

const std::vector<LayoutRow> &layoutTable()
{
    // Built by the first call only. Later calls return the same vector, so references from
    // layoutOf stay valid for the whole run.
    static const std::vector<LayoutRow> rows = [] {
        std::vector<LayoutRow> all;
        std::istringstream text{std::string(layoutText())};
        for (std::string line; std::getline(text, line);) {
            line = trimmed(line);
            if (line.empty() || line.front() == '#')
                continue;
            all.push_back(parse(line));
        }
        if (all.empty())
            unreadable("no rows");
        return all;
    }();
    return rows;
}

const LayoutRow &layoutOf(std::string_view window, std::string_view control)
{
    // A linear search; if two rows share window and control, the first one wins.
    for (const LayoutRow &row : layoutTable())
        if (row.window == window && row.control == control)
            return row;
    // unreadable never returns, so nothing is returned after the loop.
    unreadable("no row for " + std::string(control) + " in " + std::string(window));
}

} // namespace knuffeloor::test
