#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/digest.h"
#include "engine/ports/http.h"

namespace fivefold::test {

/// Keeps each request until the test answers it; nothing answered is a transport error.
class HeldHttp final : public Http {
public:
    void post(Scope& scope, HttpRequest request, Answer onAnswer) override {
        urls.push_back(request.url);
        bodies.push_back(request.body);
        waiting.push_back(scope.guard(std::move(onAnswer)));
    }
    void get(Scope&, HttpRequest, Answer) override {}
    void download(Scope&, std::string, std::string, std::function<void(DownloadProgress)>,
                  std::function<void(bool)>) override {}
    void finish(Millis) override {}

    /// Answers the oldest request with `text`; nothing is a transport error.
    void answer(const std::optional<std::string>& text) {
        auto next = std::move(waiting.front());
        waiting.pop_front();
        next(text ? std::optional(HttpResponse{200, *text}) : std::nullopt);
    }
    void arrive(bool arrived) { answer(arrived ? std::optional<std::string>("ok") : std::nullopt); }

    std::vector<std::string> urls, bodies;
    std::deque<Answer> waiting;
};

class PlainDigest final : public Digest {
public:
    std::string md5(std::string_view text) const override { return std::string(text); }
};

}  // namespace fivefold::test
