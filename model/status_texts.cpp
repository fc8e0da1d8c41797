#include "status_texts.h"

namespace knuffeloor::model {

StatusTexts statusTexts(const Pet &pet)
{
    // std::to_string of an integer is locale-free: no group separator, no plus.
    const Vitals v = pet.vitals();
    return {std::to_string(v.vrolijk), std::to_string(v.honger), std::to_string(v.schoon)};
}

} // namespace knuffeloor::model
