#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/signal.h"
#include "gameFunction/datahandle/dataPorts.h"

namespace fivefold {

class AccountCalls;
class StaminaClock;

/// The text of the stamina-full notification in a language; nothing for a code outside 1 to 3.
std::optional<std::string> staminaFullText(std::optional<Language> language);

/// Start, suspend, resume and exit, the stamina-full notification and push messages.
class Lifecycle {
public:
    Lifecycle(DataPorts& ports, AccountCalls& account, StaminaClock& clock);

    void applicationStart();
    /// Saves the page state and the record, uploads a changed record at once and schedules the notification.
    void applicationSuspend();
    void applicationResume();
    /// As suspend, and waits at most 2 s for the upload.
    void applicationExit();

    /// Schedules the stamina-full notification while stamina is below its maximum.
    void staPush();
    /// Cancels it (also for an outright refill).
    void cancelNotification();
    /// The local notification has arrived.
    void localNotification();
    /// A remote message; shown at once in the menu, else kept for its next show.
    void remoteNotification(const std::string& alert);
    /// A device token: the device is registered with the server.
    void remoteRegistration(const std::string& token);

    /// A running battle pauses ("suspend") or shows its pause menu ("resume"); the page state says which battle.
    Signal<const std::string&> battlePause;
    /// Tweens pause (true) or resume (false).
    Signal<bool> tweensPaused;
    /// An alert: title and text, one button "OK".
    Signal<const std::string&, const std::string&> alert;

private:
    void saveRecord();

    DataPorts& ports_;
    AccountCalls& account_;
    StaminaClock& clock_;
    Scope scope_;
    std::optional<Push::NotificationId> notificationId_;
};

}  // namespace fivefold
