#include "gameFunction/player/capsule.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

namespace fivefold {

namespace {

constexpr std::array<int, 22> withoutSheet = {4,  9,  10, 11, 20, 26, 29, 31, 37, 40, 44,
                                              48, 55, 58, 62, 63, 69, 72, 76, 80, 86, 87};

constexpr std::array<int, 92> builtInChances = {
    100, 90, 90, 0,  90, 70, 70, 70, 0,  0,  0,  70, 70, 70, 70, 70, 70, 70, 70, 0, 2, 3, 3, 3, 3, 0, 3, 3, 0, 3,   0,
    100, 90, 90, 90, 90, 0,  90, 90, 0,  70, 70, 20, 0,  70, 70, 70, 0,  70, 70, 2, 3, 3, 3, 0, 3, 3, 0, 3, 3, 100, 0,
    0,   90, 90, 90, 90, 90, 0,  90, 70, 0,  70, 70, 70, 0,  70, 70, 70, 0,  2,  3, 3, 3, 3, 0, 0, 3, 3, 3, 0, 0};

/// The card numbers whose chance is at least the roll, in ascending order.
std::vector<int> pool(std::span<const int> chances, int roll, const GameSet& gameSet) {
    std::vector<int> numbers;
    const int last = std::min<int>(gameSet.cardsNumber, static_cast<int>(chances.size()));
    for (int no = 1; no <= last; ++no) {
        if (chances[no - 1] >= roll && checkCardExist(no)) numbers.push_back(no);
    }
    return numbers;
}

}  // namespace

bool checkCardExist(int no) {
    return std::find(withoutSheet.begin(), withoutSheet.end(), no) == withoutSheet.end();
}

bool inPictureArray(int no) {
    return no >= 1 && no <= static_cast<int>(builtInChances.size()) && checkCardExist(no);
}

std::string capsuleCard(Player& player, std::span<const int> chances, Random& random, const GameSet& gameSet) {
    const int roll = random.between(1, 100);
    // A list that does not cover every card number, or that leaves this roll nothing, is not the server's intent.
    auto numbers = std::ssize(chances) >= gameSet.cardsNumber ? pool(chances, roll, gameSet) : std::vector<int>{};
    if (numbers.empty()) numbers = pool(builtInChances, roll, gameSet);
    player.capsuleCard = fmt::format("c{}", random.pick(numbers));
    return player.capsuleCard;
}

}  // namespace fivefold
