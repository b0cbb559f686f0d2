/*
 * Takes one battle report through a link whose HTTP answers the test holds back: two failures,
 * each followed by a retry, then an arrival that clears the pending report.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "gameScene/pvp/pvpReportSender.h"
#include "heldHttp.h"

namespace fivefold {
namespace {

using test::HeldHttp;
using test::PlainDigest;

TEST(PvpReportSenderTest, AReportThatFailsIsSentAgainUnchangedByOkUntilItArrives) {
    HeldHttp http;
    PlainDigest digest;
    SeededRandom random{1};
    ServerLink link(http, digest, random, {"http://server", "x"});
    PvpReportSender sender(link);
    sender.send("id=me&result=0");
    EXPECT_EQ(link.retryTag(), "pvpresult");
    http.arrive(false);
    EXPECT_TRUE(link.shown(NetworkOverlay::connectionError));
    EXPECT_TRUE(sender.pending());
    link.retry();  // OK on the overlay.
    http.arrive(false);
    link.retry();
    http.arrive(true);
    EXPECT_FALSE(sender.pending());
    // One send and two retries make three requests, all with the same body.
    EXPECT_EQ(http.bodies, std::vector<std::string>(3, "id=me&result=0"));
    link.show(NetworkOverlay::connectionError);  // Another call's failure sends nothing more.
    link.retry();
    EXPECT_EQ(http.bodies.size(), 3U);
}

}  // namespace
}  // namespace fivefold
