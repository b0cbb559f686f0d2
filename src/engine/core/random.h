#pragma once

#include <cstdint>
#include <iterator>

namespace fivefold {

/// A source of game randomness. Never for secrets.
class Random {
public:
    virtual ~Random() = default;

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    virtual int between(int low, int high) = 0;

    /// One element of a non-empty list.
    template <class List>
    decltype(auto) pick(List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }
};

/// The same draws from the same seed, with any standard library.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    int between(int low, int high) override;

private:
    std::uint64_t state_;
};

}  // namespace fivefold
