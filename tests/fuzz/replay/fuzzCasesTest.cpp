// Every input kept in cases/TARGET/ runs through its target again: the seeds, and each input that once found a
// fault.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/folders.h"
#include "targets/fuzzTargets.h"

namespace fivefold::fuzz {
namespace {

namespace fs = std::filesystem;

TEST(FuzzCases, EveryKeptInputPassesItsTarget) {
    const fs::path cases = test::sourceFolder() / "tests/fuzz/cases";
    for (const Target& target : targets) {
        int inputs = 0;
        for (const auto& file : fs::directory_iterator(cases / target.name)) {
            std::ifstream stream(file.path(), std::ios::binary);
            const std::string input(std::istreambuf_iterator<char>(stream), {});
            try {
                target.run(input);
            } catch (const Fault& fault) {
                ADD_FAILURE() << target.name << "/" << file.path().filename().string() << ": " << fault.what();
            }
            ++inputs;
        }
        EXPECT_GT(inputs, 0) << "no cases for " << target.name;
    }
}

}  // namespace
}  // namespace fivefold::fuzz
