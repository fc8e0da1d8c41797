#pragma once

#include "model/control.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace knuffeloor::test {

// One row of the windows' layout table (tests/support/layout.txt), written
// apart from model/layout.cpp so that each can catch a slip in the other.
struct LayoutRow {
    std::string window;  // Form1 or Form2
    std::string control; // the control's name; the window's own for its size
    model::TwipsRect twips;
    std::string family; // empty for a picture or a window
    double points = 0;
    std::optional<model::Rgb> colour; // none: the toolkit's default
    std::string namedBy;     // the label whose text names the control
    std::string describedBy; // the label that says more of it
    std::string readAs;      // its accessible name; "-" for decoration
};

// Every row, read once from the table built into the tests; a table that
// cannot be read ends the run.
const std::vector<LayoutRow> &layoutTable();

// The row of one control (or of the window itself); ends the run when there is none.
const LayoutRow &layoutOf(std::string_view window, std::string_view control);

// The text of layout.txt as it was when the tests were built.
std::string_view layoutText();

} // namespace knuffeloor::test
