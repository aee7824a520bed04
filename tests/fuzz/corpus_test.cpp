#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_targets.hpp"
#include "support/error_rule.hpp"

namespace {
namespace fs = std::filesystem;

class SavedCorpus : public ::testing::TestWithParam<fuzz::Target> {};

// Every saved input of a parser, the inputs that once crashed it among them, runs as an ordinary
// test in every build (the sanitizer build catches undefined behaviour on them too).
TEST_P(SavedCorpus, EveryInputIsHandled) {
    const fs::path folder = fs::path(LINKMOJI_FUZZ_CORPUS) / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    // The inputs are bad on purpose: what they log is the parsers' business, not a failure here.
    testing_support::AllowedError anything("");
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_NO_THROW(GetParam().run(bytes.data(), bytes.size())) << entry.path();
        ++inputs;
    }
    EXPECT_GE(inputs, 3) << "the corpus of " << GetParam().name << " is missing";
}

INSTANTIATE_TEST_SUITE_P(Parsers, SavedCorpus, ::testing::ValuesIn(fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
