#pragma once

#include <string>

namespace fivefold {

/// One step of the tutorial ("t1" ...).
struct TeachStep {
    int no = 0;
    std::string dialogue;  ///< Guide text, or "" where the step shows none.
    bool battle = false;   ///< The step that launches the tutorial battle.

    bool operator==(const TeachStep&) const = default;
};

/// A loading hint ("h1" ...).
struct Hint {
    int no = 0;
    std::string title;
    std::string content;

    bool operator==(const Hint&) const = default;
};

}  // namespace fivefold
