#include "gameScene/pvp/pvpReportSender.h"

namespace fivefold {

PvpReportSender::PvpReportSender(ServerLink& link) : link_(link) {
    // The link repeats only its own calls on OK; the report is repeated here, when the overlay it raised closes
    // while the report is still the call it names.
    link_.overlayChanged.connect(scope_, [this](NetworkOverlay overlay, bool shown) {
        if (overlay != NetworkOverlay::connectionError || shown || !failed_ || !body_) return;
        if (link_.retryTag() != callForm(GameCall::pvpResult).retryTag) return;
        failed_ = false;
        post();
    });
}

void PvpReportSender::send(std::string body) {
    body_ = std::move(body);
    post();
}

void PvpReportSender::post() {
    link_.begin(GameCall::pvpResult);
    ++sent_;
    link_.sendText(GameCall::pvpResult, *body_, [this](const std::optional<std::string>& answer) {
        if (!answer) {
            failed_ = true;
            link_.show(NetworkOverlay::connectionError);
            return;
        }
        body_.reset();  // Its text is not read: that it came is enough.
    });
}

}  // namespace fivefold
