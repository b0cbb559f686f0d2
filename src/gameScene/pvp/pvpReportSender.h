#pragma once

#include <optional>
#include <string>

#include "engine/core/scope.h"
#include "gameFunction/datahandle/serverLink.h"

namespace fivefold {

/// Sends a match's result report until it arrives. The body is fixed when the match is settled; a transport
/// error shows the connection-error overlay, and its OK sends the same body again.
class PvpReportSender {
public:
    explicit PvpReportSender(ServerLink& link);

    void send(std::string body);
    bool pending() const { return body_.has_value(); }
    int sent() const { return sent_; }

private:
    void post();

    ServerLink& link_;
    Scope scope_;
    std::optional<std::string> body_;
    bool failed_ = false;
    int sent_ = 0;
};

}  // namespace fivefold
