/*
 * Feeds literal server answers to the decoders, which hand back a typed value or, for text of no
 * accepted form, an empty optional.
 */
#include <gtest/gtest.h>

#include "gameFunction/protocol/answers.h"

namespace fivefold {
namespace {

TEST(AnswersTest, TellsTheAccountReadsThreeAnswers) {
    const auto created = decodeReadAnswer(encodeNewAccount("AB12CD34EF56", "pw12"));
    ASSERT_TRUE(created);
    EXPECT_EQ(std::get<NewAccount>(*created).pwd, "pw12");
    EXPECT_TRUE(std::holds_alternative<StoredRecord>(*decodeReadAnswer(R"({"id":"AB12","lv":3})")));
    EXPECT_TRUE(std::holds_alternative<NothingStored>(*decodeReadAnswer("")));
    EXPECT_TRUE(std::holds_alternative<NewAccount>(
        *decodeReadAnswer(R"({"kind":"netXkolvane-GameData","id":"A1","pwd":"B2"})")))
        << "each dot of the mark matches any character";
    EXPECT_FALSE(decodeReadAnswer("fail"));
    EXPECT_FALSE(decodeReadAnswer(R"({"kind":"net.kolvane.GameData","id":"A_1","pwd":"B2"})"));
}

TEST(AnswersTest, DecodesSaveOfferTakeOverAndBoss) {
    EXPECT_EQ(std::get<VersionsNow>(*decodeSaveAnswer("21,4")).assets, 4);
    EXPECT_EQ(std::get<SaveRefusal>(*decodeSaveAnswer("trans")), SaveRefusal::moved);
    // A comma with no number behind it is refused rather than read as version 0.
    EXPECT_FALSE(decodeSaveAnswer("21,"));

    const auto offer = decodeAssetOffer("8,http://127.0.0.1:9000/packages/,assets-1.zip");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->version, 8);
    EXPECT_EQ(encodeAssetOffer(*offer), "8,http://127.0.0.1:9000/packages/,assets-1.zip");
    // An offer needs a numeric version, an http address and a bare file name: a path, a further
    // comma or a file address refuses the whole.
    for (const char* bad :
         {"", "fail", "8,http://h/,../evil.zip", "8,http://h/,a,b", "x,http://h/,a.zip", "8,file:///etc/,passwd"}) {
        EXPECT_FALSE(decodeAssetOffer(bad)) << bad;
    }

    // Only the first two underscores separate id, password and record, so the one in Pixel_7 stays
    // within the record.
    const auto takeOver = decodeTakeOver(R"(AB12_pw34_{"id":"AB12","deviceInfo":{"device":"Pixel_7"}})");
    ASSERT_TRUE(takeOver);
    EXPECT_EQ(takeOver->pwd, "pw34");
    EXPECT_EQ(takeOver->recordJson, R"({"id":"AB12","deviceInfo":{"device":"Pixel_7"}})");
    EXPECT_FALSE(decodeTakeOver("fail"));
    EXPECT_FALSE(decodeTakeOver("AB12_pw34_not json"));
    // 100,000 nested arrays are well-formed JSON, so it is the depth alone that refuses them.
    const std::string deep = R"({"id":"AB12","x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    EXPECT_FALSE(decodeTakeOver("AB12_pw34_" + deep));
    EXPECT_FALSE(decodeReadAnswer(deep)) << "a read answer as deep";

    EXPECT_EQ(decodeBossOffer("12,35")->level, 35);
    // The first field must be a bare number as well, so c12 fails where 12 passes.
    for (const char* none : {"no", "fail", "", "12", "c12,35"}) EXPECT_FALSE(decodeBossOffer(none)) << none;
}

}  // namespace
}  // namespace fivefold
