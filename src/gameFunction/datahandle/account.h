#pragma once

#include <string>

namespace fivefold {

/// The account the game server issued. The password never reaches a log or the screen.
struct Account {
    std::string id;
    std::string pwd;

    bool operator==(const Account&) const = default;
};

}  // namespace fivefold
