#pragma once

#include <map>
#include <string>

#include "engine/ports/http.h"

namespace fivefold {

/// An Http that keeps, for each server call, how many were sent and the form body of the last one; the call is
/// named by the last part of its path ("saveFromApp"). Everything else goes to the Http it wraps.
class CallLog final : public Http {
public:
    explicit CallLog(Http& http) : http_(http) {}

    void post(Scope& scope, HttpRequest request, Answer onAnswer) override;
    void get(Scope& scope, HttpRequest request, Answer onAnswer) override;
    void download(Scope& scope, std::string url, std::string file, std::function<void(DownloadProgress)> onProgress,
                  std::function<void(bool)> onDone) override;
    void finish(Millis limit) override { http_.finish(limit); }

    int count(const std::string& call) const;
    /// The body of the last call of that name; nothing when none was sent.
    const std::string* lastBody(const std::string& call) const;

private:
    struct Sent {
        int count = 0;
        std::string lastBody;
    };
    void note(const std::string& url, const std::string& body);

    Http& http_;
    std::map<std::string, Sent, std::less<>> sent_;
};

/// The name of the call a URL makes: the last part of its path, without the query.
std::string callName(const std::string& url);

}  // namespace fivefold
