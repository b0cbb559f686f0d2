/*
 * Runs CurlHttp against real servers on the loopback interface, so that requests, time limits,
 * redirects and certificate checks pass through actual sockets. The fixture registers the routes;
 * a test starts a call, then drives it with pump() or finish() until the callback fills a local
 * optional. Answers to requests have two layers: the outer optional says that the callback ran,
 * the inner one that a response came rather than a transport error. Downloads land in a
 * DiskFileStore rooted in a temporary folder, which the tests read back.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "loopbackServer.h"
#include "platform/core/curlHttp.h"
#include "selfSignedCertificate.h"
#include "support/folders.h"

namespace fivefold {
namespace {

// Members are built in the order of their declaration: `documents` takes its path from `temp`, and
// `http` takes `documents`, so these three must keep their order.
struct CurlHttpTest : testing::Test {
    CurlHttpTest() {
        server.server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // A status other than 200 and an echo of the content type let one answer show that
            // status, header and body all made the trip.
            response.status = 201;
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        const auto slow = [](const httplib::Request&, httplib::Response& response) {
            // 400 ms lies well above the 50 ms limit that one test sets and well below the one and
            // three seconds that others give finish().
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            response.set_content("late", "text/plain");
        };
        server.server.Get("/slow", slow);
        server.server.Post("/slow", slow);
        server.server.Get("/package.zip", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(package, "application/zip");
        });
        server.server.Post("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(20 * 1024 * 1024, 'n'), "text/plain");
        });
        server.server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            // The download test starts here, so it passes only if the client follows the redirect
            // to the archive.
            response.set_redirect("/package.zip");
        });
    }

    /// Polls as a window loop would until `done` holds, for at most five seconds of real time.
    template <class Done>
    void pump(Done done) {
        // Running out of time is not reported here, so a test has to check its own optional after
        // pump() returns.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            http.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    test::LoopbackServer<> server;
    test::TempFolder temp;
    DiskFileStore documents{temp.path()};
    CurlHttp http{documents};
    Scope scope;
    // 300,000 + 3 = 300,003 bytes, the figure that both progress counters must show at the end of
    // a download.
    std::string package = std::string(300000, 'z') + "end";
};

TEST_F(CurlHttpTest, PostsHeadersAndBodyAndDeliversTheAnswerOnlyWhenPolled) {
    std::optional<std::optional<HttpResponse>> answer;
    http.post(scope,
              {.url = server.url("/echo"),
               .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Connection", "close"}},
               .body = "id=1&name=%E5%8D%A1",
               .timeout = 15s},
              [&](const auto& response) { answer = response; });
    // No poll has happened yet, so the callback must not have run, even if the server has already
    // answered.
    EXPECT_FALSE(answer);
    pump([&] { return answer.has_value(); });
    // Both layers are checked before the lines below dereference them.
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->status, 201);
    // The percent escapes come back unchanged: the client sends the body as given and does not
    // encode it a second time.
    EXPECT_EQ((*answer)->body, "application/x-www-form-urlencoded|id=1&name=%E5%8D%A1");
}

TEST_F(CurlHttpTest, TransportErrorsAreNothing) {
    // A port where no server is expected, so the connection fails; the other three strings are not
    // HTTP URLs at all.
    const std::string refused = "http://127.0.0.1:1/";
    for (const std::string& url :
         {refused, std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/"), std::string("not a url")}) {
        std::optional<std::optional<HttpResponse>> answer;
        http.post(scope, {.url = url}, [&](const auto& response) { answer = response; });
        pump([&] { return answer.has_value(); });
        ASSERT_TRUE(answer) << url;
        EXPECT_FALSE(*answer) << url;
    }
}

TEST_F(CurlHttpTest, ATimeOutOrAnAnswerPastTheLargestAnyCallHasIsATransportError) {
    // 20 MiB, more than any call of the game answers: it is not kept.
    for (const auto& [path, timeout] : {std::pair{"/slow", 50ms}, std::pair{"/huge", 15000ms}}) {
        std::optional<std::optional<HttpResponse>> answer;
        // The slow route needs 400 ms against a limit of 50 ms. The huge one gets 15 s, so that
        // its size and not the clock ends the call.
        http.post(scope, {.url = server.url(path), .timeout = timeout},
                  [&](const auto& response) { answer = response; });
        pump([&] { return answer.has_value(); });
        ASSERT_TRUE(answer) << path;
        EXPECT_FALSE(*answer) << path;
    }
}

TEST_F(CurlHttpTest, AnEndedScopeHearsNothing) {
    bool called = false;
    http.get(scope, {.url = server.url("/slow")}, [&](const auto&) { called = true; });
    // One poll before the cancel lets the request get going, so the scope ends with a call under
    // way.
    http.poll();
    scope.cancel();
    // One second is more than the 400 ms the route takes, so an answer would have time to reach
    // the callback if the ended scope did not hold it back.
    http.finish(1s);
    EXPECT_FALSE(called);
}

TEST_F(CurlHttpTest, FinishDeliversWhatIsUnderWay) {
    std::optional<std::optional<HttpResponse>> answer;
    http.get(scope, {.url = server.url("/slow")}, [&](const auto& response) { answer = response; });
    // finish() drives the transfer by itself; no poll comes before it.
    http.finish(3s);
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->body, "late");
}

TEST_F(CurlHttpTest, DownloadsIntoTheDocumentsFolderWithProgress) {
    DownloadProgress last;
    // Empty means that nothing was reported yet, which a plain bool could not tell from a failure.
    std::optional<bool> done;
    http.download(
        scope, server.url("/moved"), "assets-1.zip", [&](DownloadProgress progress) { last = progress; },
        [&](bool ok) { done = ok; });
    pump([&] { return done.has_value(); });
    ASSERT_EQ(done, true);
    EXPECT_EQ(last.received, static_cast<std::int64_t>(package.size()));
    EXPECT_EQ(last.total, static_cast<std::int64_t>(package.size()));
    EXPECT_EQ(documents.read("assets-1.zip"), package);
}

TEST_F(CurlHttpTest, AFailedDownloadLeavesNoFile) {
    for (const std::string& url : {server.url("/absent.zip"), std::string("http://127.0.0.1:1/a.zip")}) {
        std::optional<bool> done;
        // The first URL has no route and gets a 404, the second gets no connection. Both must
        // report false and leave neither the file nor its ".part" companion.
        http.download(
            scope, url, "assets-1.zip", [](DownloadProgress) {}, [&](bool ok) { done = ok; });
        pump([&] { return done.has_value(); });
        EXPECT_EQ(done, false) << url;
        EXPECT_FALSE(documents.exists("assets-1.zip")) << url;
        EXPECT_FALSE(documents.exists("assets-1.zip.part")) << url;
    }
    std::optional<bool> outside;
    // The refused name is reported through the callback like any other failure, so this call is
    // pumped too.
    http.download(
        scope, server.url("/package.zip"), "../escape.zip", [](DownloadProgress) {}, [&](bool ok) { outside = ok; });
    pump([&] { return outside.has_value(); });
    EXPECT_EQ(outside, false);
    EXPECT_FALSE(std::filesystem::exists(temp.path().parent_path() / "escape.zip"));
}

TEST(CurlHttpsTest, ChecksTheServersCertificate) {
    test::TempFolder temp;
    test::writeSelfSignedCertificate(temp.path());
    test::LoopbackServer<httplib::SSLServer> server((temp.path() / "certificate.pem").c_str(),
                                                    (temp.path() / "key.pem").c_str());
    server.server.Post("/gameData/saveFromApp", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("21," + request.body, "text/plain");
    });
    DiskFileStore documents(temp.path() / "documents");
    Scope scope;
    // Flattens the two layers: nullopt comes back both for a transport error and for a callback
    // that never ran, and the EXPECT_TRUE inside tells the second case apart.
    const auto ask = [&](CurlHttp& http) {
        std::optional<std::optional<HttpResponse>> answer;
        http.post(scope, {.url = server.url("/gameData/saveFromApp"), .body = "7"},
                  [&](const auto& response) { answer = response; });
        http.finish(5s);
        EXPECT_TRUE(answer);
        return answer ? *answer : std::nullopt;
    };
    CurlHttp untrusting(documents);
    // Nothing vouches for a certificate signed by itself, so a client with its default trust must
    // give no answer.
    EXPECT_FALSE(ask(untrusting));
    CurlHttp trusting(documents);
    // Server and request stay the same, so the added trust alone accounts for the different
    // result.
    trusting.trustCertificates((temp.path() / "certificate.pem").string());
    const auto answer = ask(trusting);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "21,7");
}

}  // namespace
}  // namespace fivefold
