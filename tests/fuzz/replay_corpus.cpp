// Plays every file of the fuzz corpus through the same checks as the fuzzer,
// without libFuzzer, so that the ordinary build and test run cover them.
#include "rules_scenario.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        // A folder adds only its own regular files, not those of subfolders; any other argument is
        // taken as a file and fails below if it cannot be read.
        if (fs::is_directory(arg)) {
            for (const auto &entry : fs::directory_iterator(arg))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else {
            inputs.push_back(arg);
        }
    }
    // Directory order is unspecified, so sorting fixes the replay order from run to run.
    std::sort(inputs.begin(), inputs.end());
    // Finding nothing exits with 2 rather than 0, so an empty corpus folder cannot pass as a full
    // replay.
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s <corpus folder or file>... (found no inputs)\n", argv[0]);
        return 2;
    }

    for (const auto &path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", path.string().c_str());
            return 2;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        const std::string name = path.string();
        setScenarioName(name.c_str());
        // playRulesScenario aborts at the first disagreement, so reaching the summary means every
        // input held.
        playRulesScenario(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs, all steps as the rules say\n", inputs.size());
    return 0;
}
