#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace knuffeloor::web {

// A caption or label text as the page draws it: an "&" is not drawn and the
// character after it is underlined; "&&" draws one "&". Desktop toolkits do
// this themselves; a page has to be told where the underlines go.
struct TextRun {
    std::string text; // UTF-8
    bool underlined = false;
    friend bool operator==(const TextRun &, const TextRun &) = default;
};

std::vector<TextRun> mnemonicRuns(std::string_view text);

} // namespace knuffeloor::web
