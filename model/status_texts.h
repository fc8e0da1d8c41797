#pragma once

#include "control_names.h"
#include "core/pet.h"

#include <array>
#include <string>

namespace knuffeloor::model {

// The status window's three numbers, read from the pet at one moment, in the
// order of its value labels `lblvrolijk`, `lblhonger` and `lblschoon`: the
// decimal digits, with a hyphen-minus before a negative value, nothing else.
using StatusTexts = std::array<std::string, 3>;
StatusTexts statusTexts(const Pet &pet);

// The value labels, in the order of the texts.
inline constexpr std::array<std::string_view, 3> valueLabels{
    names::form2::lblvrolijk, names::form2::lblhonger, names::form2::lblschoon};

} // namespace knuffeloor::model
