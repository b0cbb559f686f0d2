#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/ports/push.h"

namespace fivefold::test {

/// A phone's notification service for tests: it keeps what was asked of it, and the test sends tokens and
/// remote notifications through the signals.
class ScriptedPush final : public Push {
public:
    struct Notification {
        std::chrono::seconds delay;
        std::string text;
    };

    void registerDevice(const std::string& projectNumber) override { registrations.push_back(projectNumber); }
    NotificationId schedule(std::chrono::seconds delay, const std::string& text) override {
        scheduled[++lastId] = {delay, text};
        return lastId;
    }
    void cancel(NotificationId id) override { scheduled.erase(id); }
    int badge() const override { return badgeNumber; }
    void setBadge(int number) override { badgeNumber = number; }

    std::vector<std::string> registrations;
    std::map<NotificationId, Notification> scheduled;  ///< Those not cancelled.
    int badgeNumber = 0;

private:
    NotificationId lastId = 0;
};

}  // namespace fivefold::test
