#include <deque>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "gameScene/pvp/pvpReportSender.h"

namespace fivefold {
namespace {

/// Keeps each request until the test answers it; nothing answered is a transport error.
class HeldHttp final : public Http {
public:
    void post(Scope& scope, HttpRequest request, Answer onAnswer) override {
        bodies.push_back(request.body);
        waiting.push_back(scope.guard(std::move(onAnswer)));
    }
    void get(Scope&, std::string, Answer) override {}
    void download(Scope&, std::string, std::string, std::function<void(DownloadProgress)>,
                  std::function<void(bool)>) override {}
    void finish(Millis) override {}

    void answer(bool arrived) {
        auto next = std::move(waiting.front());
        waiting.pop_front();
        next(arrived ? std::optional(HttpResponse{200, "ok"}) : std::nullopt);
    }

    std::vector<std::string> bodies;
    std::deque<Answer> waiting;
};

class PlainDigest final : public Digest {
public:
    std::string md5(std::string_view text) const override { return std::string(text); }
};

TEST(PvpReportSenderTest, AReportThatFailsIsSentAgainUnchangedByOkUntilItArrives) {
    HeldHttp http;
    PlainDigest digest;
    SeededRandom random{1};
    ServerLink link(http, digest, random, {"http://server", "x"});
    PvpReportSender sender(link);
    sender.send("id=me&result=0");
    EXPECT_EQ(link.retryTag(), "pvpresult");
    http.answer(false);
    EXPECT_TRUE(link.shown(NetworkOverlay::connectionError));
    EXPECT_TRUE(sender.pending());
    link.retry();  // OK on the overlay.
    http.answer(false);
    link.retry();
    http.answer(true);
    EXPECT_FALSE(sender.pending());
    EXPECT_EQ(http.bodies, std::vector<std::string>(3, "id=me&result=0"));
    link.show(NetworkOverlay::connectionError);  // Another call's failure sends nothing more.
    link.retry();
    EXPECT_EQ(http.bodies.size(), 3U);
}

}  // namespace
}  // namespace fivefold
