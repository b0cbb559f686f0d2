#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scope.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/datahandle/serverLink.h"
#include "gameFunction/player/player.h"
#include "gameFunction/protocol/pvpTeam.h"

namespace fivefold {

/// The lobby's game-server calls. Each builds its body from the record, sends it, decodes the answer once and
/// changes the record only for an answer it takes; a transport error and a refused answer alike come back as a
/// failure, which the caller shows as the connection-error overlay. Answers due when the owner goes are dropped.
class PvpCalls {
public:
    explicit PvpCalls(ServerLink& link) : link_(link) {}

    /// The icon's refresh: the server's PvP record replaces the player's. Without an account nothing is asked and
    /// the answer is false at once.
    bool refresh(Player& player, std::function<void(bool taken)> done);
    /// A random opponent, or the team of the last player who won against this one: the answer's text, or nothing.
    void opponent(const Player& player, bool revenge, std::function<void(const std::optional<std::string>&)> done);
    /// The ranking, every row in its place; nothing on a failure.
    void ranking(const Catalogue& catalogue, std::function<void(std::optional<std::vector<PvpTeam>>)> done);
    /// Drops every answer still due.
    void cancel() { scope_.cancel(); }

private:
    ServerLink& link_;
    Scope scope_;
};

/// Sends a match's result report. The body is fixed when the match is settled; a transport error or the answer
/// "fail" keeps it and tells `failed`, and only `resend` (OK on the connection-error overlay) sends it again, once.
class PvpReportSender {
public:
    explicit PvpReportSender(ServerLink& link) : link_(link) {}

    void send(std::string body, std::function<void()> failed);
    /// Sends the kept body once more; nothing when no report is waiting or one is on its way.
    void resend();
    bool pending() const { return body_.has_value(); }
    bool onItsWay() const { return onItsWay_; }

private:
    void post();

    ServerLink& link_;
    Scope scope_;
    std::optional<std::string> body_;
    std::function<void()> failed_;
    bool onItsWay_ = false;
};

}  // namespace fivefold
