#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scope.h"

namespace fivefold {

/// Tells listeners, in the order in which they connected, that something happened.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    void connect(Scope& scope, Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->owner.alive(); });
        slots_.push_back(std::make_shared<const Slot>(Slot{scope.lifetime(), std::move(listener)}));
    }

    /// A listener may connect others, which hear only later emissions, and may end any scope.
    void emit(Arguments... arguments) const {
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (slot->owner.alive()) slot->listener(arguments...);
        }
    }

private:
    struct Slot {
        Lifetime owner;
        Listener listener;
    };
    std::vector<std::shared_ptr<const Slot>> slots_;
};

}  // namespace fivefold
