/*
 * Keeps the player's record, the page state and the stamina notification in step as the
 * application starts, is left and comes back. Leaving stores the record, has the account calls
 * upload it if it changed, and books a notification while stamina is below its maximum; a resume
 * recounts stamina and cancels that notification. The id of the booked notification is the state
 * these steps share. Push messages and device tokens arrive through signals connected in the
 * constructor.
 */
#include "gameFunction/datahandle/lifecycle.h"

#include <algorithm>

#include "gameFunction/datahandle/accountCalls.h"
#include "gameFunction/datahandle/staminaClock.h"
#include "gameFunction/player/stamina.h"

namespace fivefold {

namespace {

constexpr Millis exitWait = 2s;
constexpr std::int64_t afterFull = 5;  ///< Seconds between full stamina and its notification.

}  // namespace

std::optional<std::string> staminaFullText(std::optional<Language> language) {
    // A player without a language counts as unchosen and gets no text.
    switch (language.value_or(Language::unchosen)) {
        case Language::traditional: return "體力已滿，可以繼續冒險了！";
        case Language::simplified: return "体力已满，可以继续冒险了！";
        case Language::english: return "The energe is already full,you can start your adventure!";
        default: return std::nullopt;
    }
}

Lifecycle::Lifecycle(DataPorts& ports, AccountCalls& account, StaminaClock& clock)
    : ports_(ports), account_(account), clock_(clock) {
    if (!ports_.push) return;
    ports_.push->registered.connect(scope_, [this](const std::string& token) { remoteRegistration(token); });
    ports_.push->received.connect(scope_, [this](const std::string& alert) { remoteNotification(alert); });
}

void Lifecycle::saveRecord() {
    if (ports_.records.player) ports_.saved.savePlayer(*ports_.records.player);
}

void Lifecycle::applicationStart() {
    if (ports_.push) ports_.push->setBadge(0);
    cancelNotification();
    if (!ports_.records.player) return;
    calculusPlayerEnerge(*ports_.records.player, ports_.clock.now(), ports_.gameSet);
    saveRecord();
}

void Lifecycle::applicationSuspend() {
    // Copied before the signals go out, so a handler that changes the page cannot alter what is
    // saved.
    const std::string pageState = ports_.records.page;
    tweensPaused.emit(true);
    if (inBattle(pageState)) battlePause.emit("suspend");
    ports_.saved.saveStatus(pageState);
    saveRecord();
    account_.uploadNow();  // What was done since the last upload is not lost if the game is killed.
    staPush();
}

void Lifecycle::applicationResume() {
    if (ports_.records.player) {
        calculusPlayerEnerge(*ports_.records.player, ports_.clock.now(), ports_.gameSet);
        saveRecord();
    }
    if (ports_.push) ports_.push->setBadge(0);
    // The saved page goes back first, because the battle check below reads it.
    if (auto pageState = ports_.saved.loadStatus()) ports_.records.page = std::move(*pageState);
    tweensPaused.emit(false);
    if (inBattle(ports_.records.page)) battlePause.emit("resume");
    cancelNotification();
}

void Lifecycle::applicationExit() {
    saveRecord();
    clock_.stop();
    staPush();
    // The wait is entered only when an upload went out, so an exit with nothing new is not held
    // up.
    if (account_.uploadNow()) ports_.link.http().finish(exitWait);
}

void Lifecycle::staPush() {
    const std::optional<Player>& player = ports_.records.player;
    if (!ports_.push || !player || player->stamina >= player->maxstamina) return;
    cancelNotification();
    const std::int64_t now = ports_.clock.now().time_since_epoch().count();
    // With stamina full at 1000 and now at 400, the delay is 605 seconds; a time already past
    // gives 0, not a negative delay.
    const auto delay = std::chrono::seconds(std::max<std::int64_t>(0, player->stamintime + afterFull - now));
    notificationId_ = ports_.push->schedule(delay, staminaFullText(player->language).value_or(""));
}

void Lifecycle::cancelNotification() {
    if (ports_.push && notificationId_) ports_.push->cancel(*notificationId_);
    notificationId_.reset();
}

void Lifecycle::localNotification() {
    // It has already arrived, so the id is dropped without a cancel call.
    notificationId_.reset();
}

void Lifecycle::remoteNotification(const std::string& text) {
    if (ports_.records.page != page::inMenu) {
        // One message is kept at a time: a later one replaces it.
        ports_.records.bossPushAlert = text;
        return;
    }
    ports_.records.bossPushAlert.reset();
    alert.emit("Notice", text);
}

void Lifecycle::remoteRegistration(const std::string& token) {
    if (token.empty()) return;
    FormBody body;
    // A platform name other than exactly "Android" is sent as "1".
    body.add("token", token).add("deviceType", ports_.device.platformName() == "Android" ? "2" : "1");
    ports_.link.send(GameCall::subscribe, body, scope_.guard([this](const std::optional<std::string>& answer) {
        if (!answer) {
            alert.emit("Notification Registration Failed", "An Error Contacting the Server has Occurred.");
        }
    }));
}

}  // namespace fivefold
