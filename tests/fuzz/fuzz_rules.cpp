// libFuzzer entry: every input is a run of the pet's operations, checked step
// by step against the model in rules_scenario.cpp.
#include "rules_scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    playRulesScenario(data, size);
    return 0;
}
