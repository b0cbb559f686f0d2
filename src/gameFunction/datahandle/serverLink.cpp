/*
 * Sends the game's requests and holds the state around them: the two overlay flags and the call
 * that retry() may repeat. begin() notes the call, sendText() posts it with the path, headers and
 * timeout of its form, and the answer callback gets the body, or nothing when no response came.
 */
#include "gameFunction/datahandle/serverLink.h"

#include <array>
#include <utility>

namespace fivefold {

bool retriedTag(std::string_view tag) {
    static constexpr std::array<std::string_view, 7> repeated{"save", "read",   "sendtrans", "asktrans",
                                                              "ver",  "appver", "lan"};
    for (const auto known : repeated) {
        if (known == tag) return true;
    }
    return false;
}

ServerLink::ServerLink(Http& http, const Digest& digest, Random& random, ServerSettings settings)
    : http_(http), digest_(digest), random_(random), settings_(std::move(settings)) {}

void ServerLink::begin(GameCall call, std::function<void()> again) {
    const CallForm& form = callForm(call);
    // A call without a tag leaves the previously noted retry in place.
    if (form.retryTag.empty()) return;
    retryTag_ = std::string(form.retryTag);
    // A tag outside the repeated list is still stored, but without a callback, so retry() then
    // only hides the error overlay.
    again_ = retriedTag(retryTag_) ? std::move(again) : nullptr;
}

void ServerLink::sendText(GameCall call, std::string body, Answer answer) {
    const CallForm& form = callForm(call);
    HttpRequest request{address(form.path), callHeaders(form), std::move(body), std::nullopt};
    if (form.timeoutS) request.timeout = std::chrono::seconds(*form.timeoutS);
    http_.post(scope_, std::move(request), [answer = std::move(answer)](const std::optional<HttpResponse>& response) {
        // The HTTP status is not looked at: any response passes its body on.
        if (!response) return answer(std::nullopt);
        answer(response->body);
    });
}

void ServerLink::sendEmpty(GameCall call, Answer answer) {
    send(call, FormBody{}, std::move(answer));
}

std::string ServerLink::nonce(int length) {
    return requestNonce(random_, length);
}

std::string ServerLink::code(std::string_view value) const {
    return requestCode(digest_, value, settings_.suffix);
}

std::string ServerLink::address(std::string_view path) const {
    return settings_.url + std::string(path);
}

void ServerLink::clearRetryTag() {
    retryTag_.clear();
    again_ = nullptr;
}

void ServerLink::retry() {
    hide(NetworkOverlay::connectionError);
    if (retriedTag(retryTag_) && again_) {
        // Run from a copy, because begin() inside the call assigns again_ and would destroy the
        // function while it is running.
        const auto again = again_;  // The call sets a new one.
        again();
    }
}

void ServerLink::show(NetworkOverlay overlay) {
    bool& state = overlay == NetworkOverlay::connecting ? connecting_ : error_;
    // The signal fires only on a real change, so repeated calls are harmless.
    if (state) return;
    state = true;
    overlayChanged.emit(overlay, true);
}

void ServerLink::hide(NetworkOverlay overlay) {
    bool& state = overlay == NetworkOverlay::connecting ? connecting_ : error_;
    if (!state) return;
    state = false;
    overlayChanged.emit(overlay, false);
}

bool ServerLink::shown(NetworkOverlay overlay) const {
    return overlay == NetworkOverlay::connecting ? connecting_ : error_;
}

}  // namespace fivefold
