/*
 * Checks the table that gives each game call its path, headers and timeout, and the nonce and
 * digest code that go with a request.
 */
#include <set>

#include <gtest/gtest.h>

#include "gameFunction/protocol/gameCalls.h"

namespace fivefold {
namespace {

/// Shows what would be digested.
struct ShowingDigest final : Digest {
    // Leaves the input readable, so a test can see the order in which the parts were joined.
    std::string md5(std::string_view text) const override { return "md5(" + std::string(text) + ")"; }
};

TEST(GameCallsTest, EveryCallHasOnePathAndItsHeaders) {
    // The set drops duplicates, so reaching gameCallCount at the end proves that no two calls
    // share a path.
    std::set<std::string_view> paths;
    for (std::size_t at = 0; at < gameCallCount; ++at) {
        const CallForm& form = callForm(static_cast<GameCall>(at));
        EXPECT_TRUE(form.path.starts_with("/")) << form.path;
        paths.insert(form.path);
    }
    EXPECT_EQ(paths.size(), gameCallCount);

    using Headers = std::vector<std::pair<std::string, std::string>>;
    // Headers are compared as a list, so their order counts too.
    EXPECT_EQ(callHeaders(callForm(GameCall::save)),
              (Headers{{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"},
                       {"Accept-Language", "utf-8"},
                       {"Connection", "close"}}));
    EXPECT_EQ(callHeaders(callForm(GameCall::getMail)),
              (Headers{{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "utf-8"}}));
    EXPECT_FALSE(callForm(GameCall::saveName).timeoutS);
    EXPECT_EQ(callForm(GameCall::takeOver).retryTag, "sendtrans");
}

TEST(GameCallsTest, NoncesAreCapitalLettersAndTheCodeDigestsValueThenSuffix) {
    SeededRandom random(7);
    const std::string nonce = requestNonce(random, 50);
    EXPECT_EQ(nonce.size(), 50u);
    EXPECT_EQ(nonce.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    // A length of 0 is allowed and gives an empty nonce.
    EXPECT_EQ(requestNonce(random, 0), "");
    EXPECT_EQ(requestCode(ShowingDigest{}, "ABC", "0123456789"), "md5(ABC0123456789)");
}

}  // namespace
}  // namespace fivefold
