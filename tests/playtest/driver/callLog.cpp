/*
 * Records how often each call was sent and its last body, then passes the request on to the
 * wrapped HTTP object unchanged.
 */
#include "callLog.h"

namespace fivefold {

std::string callName(const std::string& url) {
    // The query is cut first, as it may hold slashes itself: "api/login?next=a/b" gives "login". A
    // path ending in a slash gives an empty name.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void CallLog::note(const std::string& url, const std::string& body) {
    // The first call of a name creates its entry with a count of zero.
    Sent& sent = sent_[callName(url)];
    ++sent.count;
    sent.lastBody = body;
}

void CallLog::post(Scope& scope, HttpRequest request, Answer onAnswer) {
    // Has to come before the move below, which may empty the request.
    note(request.url, request.body);
    http_.post(scope, std::move(request), std::move(onAnswer));
}

void CallLog::get(Scope& scope, HttpRequest request, Answer onAnswer) {
    // Notes an empty body, which replaces that of an earlier post of the same name.
    note(request.url, {});
    http_.get(scope, std::move(request), std::move(onAnswer));
}

void CallLog::download(Scope& scope, std::string url, std::string file,
                       std::function<void(DownloadProgress)> onProgress, std::function<void(bool)> onDone) {
    note(url, {});
    http_.download(scope, std::move(url), std::move(file), std::move(onProgress), std::move(onDone));
}

int CallLog::count(const std::string& call) const {
    const auto found = sent_.find(call);
    return found == sent_.end() ? 0 : found->second.count;
}

// Null means the call was never sent, while an empty string means it had no body. The text pointed
// to changes with the next call of that name.
const std::string* CallLog::lastBody(const std::string& call) const {
    const auto found = sent_.find(call);
    return found == sent_.end() ? nullptr : &found->second.lastBody;
}

}  // namespace fivefold
