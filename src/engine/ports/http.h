#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/scope.h"

namespace fivefold {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::optional<Millis> timeout;
};

struct HttpResponse {
    int status = 0;
    std::string body;
};

struct DownloadProgress {
    std::int64_t received = 0;
    std::int64_t total = 0;  ///< 0 while unknown.
};

/// Requests over http and https. No call blocks; callbacks come between frames, never after the scope has ended.
class Http {
public:
    /// Nothing means a transport error.
    using Answer = std::function<void(const std::optional<HttpResponse>&)>;

    virtual ~Http() = default;

    virtual void post(Scope& scope, HttpRequest request, Answer onAnswer) = 0;
    /// Fetches `request.url` with its headers and time-out; no body is sent.
    virtual void get(Scope& scope, HttpRequest request, Answer onAnswer) = 0;
    /// Fetches into a file of the documents folder. An HTTP error is a failure, and a failure leaves no file.
    virtual void download(Scope& scope, std::string url, std::string file,
                          std::function<void(DownloadProgress)> onProgress, std::function<void(bool)> onDone) = 0;

    /// Delivers the answers of the requests under way, waiting at most `limit`. Only for suspend and exit.
    virtual void finish(Millis limit) = 0;
};

}  // namespace fivefold
