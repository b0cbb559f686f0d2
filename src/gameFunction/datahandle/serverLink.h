#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/scope.h"
#include "engine/core/signal.h"
#include "engine/ports/digest.h"
#include "engine/ports/http.h"
#include "gameFunction/protocol/form.h"
#include "gameFunction/protocol/gameCalls.h"

namespace fivefold {

/// Settings of the build that every call reads.
struct ServerSettings {
    std::string url;     ///< The game server's base address, without a trailing "/".
    std::string suffix;  ///< The request-code suffix; never logged, shown or stored.
};

/// The two network overlays, which the screens draw.
enum class NetworkOverlay { connecting, connectionError };

/// The common form of every game-server call, the one retry tag and the state of the two network overlays.
class ServerLink {
public:
    /// The answer text; nothing on a transport error. The HTTP status is not looked at.
    using Answer = std::function<void(const std::optional<std::string>&)>;

    ServerLink(Http& http, const Digest& digest, Random& random, ServerSettings settings);

    /// A call starts: its tag becomes the retry tag, and OK on the connection-error overlay runs `again` (only for
    /// the tags that are repeated; the others only close it). A call whose tag is empty leaves both as they were.
    void begin(GameCall call, std::function<void()> again = {});
    /// POSTs the body with the call's headers and time-out; the answer comes between frames.
    void send(GameCall call, const FormBody& body, Answer answer) { sendText(call, body.text(), std::move(answer)); }
    /// A body written out, for those that begin with an empty pair.
    void sendText(GameCall call, std::string body, Answer answer);
    /// A call with no body at all.
    void sendEmpty(GameCall call, Answer answer);

    std::string nonce(int length = 50);
    std::string code(std::string_view value) const;
    std::string address(std::string_view path) const;

    const std::string& retryTag() const { return retryTag_; }
    void clearRetryTag();
    /// OK on the connection-error overlay: hides it and repeats the call the tag names, if it is repeated.
    void retry();

    void show(NetworkOverlay overlay);
    void hide(NetworkOverlay overlay);
    bool shown(NetworkOverlay overlay) const;
    /// The screens follow the overlays. The connection error also hides the hint panel.
    Signal<NetworkOverlay, bool> overlayChanged;

    Http& http() { return http_; }
    /// Ends every answer still due, as when the documents are dropped.
    void cancelAll() { scope_.cancel(); }

private:
    Http& http_;
    const Digest& digest_;
    Random& random_;
    ServerSettings settings_;
    Scope scope_;
    std::string retryTag_;
    std::function<void()> again_;
    bool connecting_ = false;
    bool error_ = false;
};

/// Whether OK on the connection-error overlay repeats the call of this tag.
bool retriedTag(std::string_view tag);

}  // namespace fivefold
