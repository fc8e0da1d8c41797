#pragma once

#include <string_view>
#include <vector>

namespace knuffeloor::test {

// Every line the pet can say (lines::begroeting, the label's first text, is
// not one of them), each once.
const std::vector<std::string_view> &everyLine();

bool isALineOfThePet(std::string_view text);

} // namespace knuffeloor::test
