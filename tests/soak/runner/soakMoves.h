#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fivefold {

/// The seeded player of a soak: from what a `look` shows it picks the next playtest commands. Most moves tap a
/// visible picture, buttons and menu entries far more often than the rest; the others tap anywhere, drag, cancel
/// a touch, type a name, wait, or suspend the game. Now and then, in the menu, it takes a scripted way to a
/// stage's launch or to the raid, since random touches alone rarely get that far.
class SoakMoves {
public:
    explicit SoakMoves(std::uint64_t seed) : random_(seed) {}

    /// One move: the command lines to send, in order. A scripted way stops at its first failed command.
    struct Move {
        std::vector<std::string> lines;
        bool scripted = false;
    };
    Move next(const nlohmann::json& seen);

private:
    std::string tapPicture(const nlohmann::json& pictures);
    std::string somewhere();
    Move drag();
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double share) { return std::uniform_real_distribution<double>(0, 1)(random_) < share; }

    std::mt19937_64 random_;
};

}  // namespace fivefold
