#pragma once

#include <algorithm>
#include <deque>

#include "engine/core/random.h"

namespace fivefold::test {

/// Draws the scripted numbers in turn and then `rest`, each held within the range asked for.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::deque<int> script = {}, int rest = 0) : script(std::move(script)), rest(rest) {}

    int between(int low, int high) override {
        int draw = rest;
        if (!script.empty()) {
            draw = script.front();
            script.pop_front();
        }
        return std::clamp(draw, low, std::max(low, high));
    }

    std::deque<int> script;
    int rest;
};

}  // namespace fivefold::test
