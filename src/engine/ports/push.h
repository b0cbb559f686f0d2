#pragma once

#include <chrono>
#include <string>

#include "engine/core/signal.h"

namespace fivefold {

/// A phone's notification service. A desktop has none, so whoever uses it holds a pointer that may be null.
class Push {
public:
    using NotificationId = int;

    virtual ~Push() = default;

    /// Asks for a device token, which arrives through `registered`.
    virtual void registerDevice(const std::string& projectNumber) = 0;
    virtual NotificationId schedule(std::chrono::seconds delay, const std::string& text) = 0;
    virtual void cancel(NotificationId id) = 0;
    virtual int badge() const = 0;
    virtual void setBadge(int number) = 0;

    Signal<const std::string&> registered;
    /// The alert text of a remote notification.
    Signal<const std::string&> received;
};

}  // namespace fivefold
