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
        if (emitting_ == 0) std::erase_if(slots_, [](const auto& slot) { return !slot->owner.alive(); });
        slots_.push_back(std::make_shared<const Slot>(Slot{scope.lifetime(), std::move(listener)}));
    }

    /// A listener may connect others, which hear only later emissions, and may end any scope.
    /// Allocates nothing, so a signal can be emitted every frame.
    void emit(Arguments... arguments) const {
        ++emitting_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const auto slot = slots_[i];  // The listener may connect others, which moves the list.
            if (slot->owner.alive()) slot->listener(arguments...);
        }
        --emitting_;
    }

private:
    struct Slot {
        Lifetime owner;
        Listener listener;
    };
    std::vector<std::shared_ptr<const Slot>> slots_;
    mutable int emitting_ = 0;  ///< While listeners run, dead slots stay so that positions hold.
};

}  // namespace fivefold
