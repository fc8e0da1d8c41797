#include "mnemonic.h"

#include <algorithm>

namespace knuffeloor::web {

namespace {

// The length of the UTF-8 sequence that starts with `lead`; a stray
// continuation byte counts as one, so that no text is ever split inside one.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

std::vector<TextRun> mnemonicRuns(std::string_view text)
{
    std::vector<TextRun> runs;
    std::string plain;
    const auto flush = [&] {
        if (!plain.empty())
            runs.push_back({std::move(plain), false});
        plain.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '&') {
            plain += text[i++];
            continue;
        }
        if (i + 1 == text.size()) // a last "&" marks nothing and is not drawn
            break;
        if (text[i + 1] == '&') {
            plain += '&';
            i += 2;
            continue;
        }
        flush();
        const std::size_t length =
            std::min(sequenceLength(static_cast<unsigned char>(text[i + 1])), text.size() - i - 1);
        runs.push_back({std::string(text.substr(i + 1, length)), true});
        i += 1 + length;
    }
    flush();
    return runs;
}

} // namespace knuffeloor::web
