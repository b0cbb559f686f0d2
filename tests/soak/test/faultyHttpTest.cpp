/*
 * Runs the fault-injecting client over a fake one whose answers are known in full, so whatever
 * reaches a callback differently must come from the injection. The fake answers before its call
 * returns, which lets each test read results straight after a call, with no waiting. The client
 * and the fake share one in-memory file store, where damage to a download can be seen.
 */
#include <gtest/gtest.h>

#include "faultyHttp.h"
#include "support/memoryFileStore.h"

namespace fivefold {
namespace {

/// Answers every call at once with "real answer", and writes every download whole.
class AnsweringHttp final : public Http {
public:
    explicit AnsweringHttp(FileStore& files) : files_(files) {}
    void post(Scope&, HttpRequest, Answer onAnswer) override { onAnswer(HttpResponse{200, "real answer"}); }
    void get(Scope&, HttpRequest, Answer onAnswer) override { onAnswer(HttpResponse{200, "real answer"}); }
    void download(Scope&, std::string, std::string file, std::function<void(DownloadProgress)>,
                  std::function<void(bool)> onDone) override {
        // A thousand equal bytes are the whole download; the download test compares against this
        // same string, so both must change together.
        files_.write(file, std::string(1000, 'z'), {});
        onDone(true);
    }
    void finish(Millis) override {}

private:
    FileStore& files_;
};

// `files` must stay declared before `real`, which keeps a reference to it: members are built in
// this order and destroyed in reverse.
struct FaultyHttpTest : ::testing::Test {
    test::MemoryFileStore files;
    AnsweringHttp real{files};
    Scope scope;
};

TEST_F(FaultyHttpTest, WithoutAShareEveryAnswerIsTheRealOne) {
    FaultyHttp http(real, files, {0, 1});
    for (int call = 0; call < 50; ++call) {
        http.get(scope, {.url = "u"}, [](const std::optional<HttpResponse>& answer) {
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->body, "real answer");
        });
    }
    EXPECT_EQ(http.count().calls, 50);
    EXPECT_EQ(http.count().refused + http.count().httpError + http.count().truncated + http.count().garbage, 0);
}

TEST_F(FaultyHttpTest, WithAFullShareEveryCallGoesWrongInEachWay) {
    FaultyHttp http(real, files, {1, 7});
    int spoiled = 0;
    for (int call = 0; call < 200; ++call) {
        http.post(scope, {"u"}, [&spoiled](const std::optional<HttpResponse>& answer) {
            // A missing answer is tested first, so `answer->` is never reached on an empty
            // optional; each spoiled call adds 1.
            spoiled += !answer || answer->status != 200 || answer->body != "real answer";
        });
    }
    const HttpFaultCount& count = http.count();
    EXPECT_GT(count.refused, 0);
    EXPECT_GT(count.httpError, 0);
    EXPECT_GT(count.truncated, 0);
    EXPECT_GT(count.garbage, 0);
    // A garbage body may by chance be empty or a cut keep nothing; it is still not the real answer.
    EXPECT_GE(spoiled, 190);
}

TEST_F(FaultyHttpTest, ADownloadFailsWithoutAFileOrEndsWellDamaged) {
    FaultyHttp http(real, files, {1, 3});
    for (int call = 0; call < 40; ++call) {
        std::optional<bool> done;
        http.download(scope, "u", "package.zip", {}, [&done](bool ok) { done = ok; });
        // Stops here if the callback has not run yet, since `*done` below needs a value.
        ASSERT_TRUE(done);
        if (*done) {
            EXPECT_NE(files.read("package.zip"), std::string(1000, 'z'));
        } else {
            EXPECT_FALSE(files.exists("package.zip"));
        }
        // Clears the name for the next round: a damaged file left from this one would make a later
        // failed download seem to have written something.
        files.deleteFile("package.zip");
    }
    EXPECT_GT(http.count().downloadFailed, 0);
    EXPECT_GT(http.count().downloadDamaged, 0);
}

}  // namespace
}  // namespace fivefold
