/*
 * Loads the data folder of the source tree with loadContent and checks that its parts agree: the
 * cards named by bosses, rivals and mails must exist in the catalogue. It needs no running server.
 */
#include <gtest/gtest.h>

#include "server/content.h"
#include "support/folders.h"

namespace fivefold::server {
namespace {

TEST(ContentTest, TheShippedContentNamesOnlyCardsOfTheCatalogue) {
    const Content content = loadContent(test::sourceFolder() / "data");
    ASSERT_FALSE(content.cards.empty());
    for (const int card : content.boss.cards) EXPECT_TRUE(content.cards.contains(card)) << "boss card " << card;
    for (const int card : content.rivals.cards) EXPECT_TRUE(content.cards.contains(card)) << "rival card " << card;
    // A name pairs an adjective with a noun, so the product bounds how many different names there
    // can be.
    EXPECT_GE(content.rivals.adjectives.size() * content.rivals.nouns.size(),
              static_cast<std::size_t>(content.rivals.count))
        << "every rival has a name of its own";
    EXPECT_EQ(content.capsuleChances.size(), 92u);
    for (const WelcomeMail& mail : content.mails) {
        // For "c12" the number after the letter is card 12. Texts beginning with "csp" must be
        // skipped, because std::stoi throws when no digit comes first.
        if (mail.objNo.starts_with("c") && !mail.objNo.starts_with("csp")) {
            EXPECT_TRUE(content.cards.contains(std::stoi(mail.objNo.substr(1)))) << mail.objNo;
        }
    }
}

}  // namespace
}  // namespace fivefold::server
