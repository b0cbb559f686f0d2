#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "engine/ports/fileStore.h"
#include "engine/ports/http.h"

namespace fivefold {

/// How often the server seems to fail: the share of calls that go wrong, and the seed that picks them.
struct HttpFaults {
    double share = 0;  ///< 0 to 1.
    std::uint64_t seed = 1;
    std::optional<double> downloadShare;  ///< Of the downloads, which are few; `share` when nothing.
};

/// What went wrong, by kind, since the start.
struct HttpFaultCount {
    int calls = 0, refused = 0, httpError = 0, truncated = 0, garbage = 0, downloadFailed = 0, downloadDamaged = 0;
};

/// An Http that lets the real request run and then, for a seeded share of calls, spoils what comes back: a
/// refused request, an HTTP error, a truncated or random body; a download that fails, or that ends well with a
/// damaged file. The answers keep the timing and the scope rules of the Http it wraps.
class FaultyHttp final : public Http {
public:
    FaultyHttp(Http& http, FileStore& documents, HttpFaults faults);

    void post(Scope& scope, HttpRequest request, Answer onAnswer) override;
    void get(Scope& scope, HttpRequest request, Answer onAnswer) override;
    void download(Scope& scope, std::string url, std::string file, std::function<void(DownloadProgress)> onProgress,
                  std::function<void(bool)> onDone) override;
    void finish(Millis limit) override { http_.finish(limit); }

    const HttpFaultCount& count() const { return count_; }

private:
    Answer spoiled(Answer onAnswer);
    bool strikes(double share);
    std::string garbage(std::size_t longest);

    Http& http_;
    FileStore& documents_;
    HttpFaults faults_;
    std::mt19937_64 random_;
    HttpFaultCount count_;
};

}  // namespace fivefold
