/*
 * Moves accounts between devices over HTTP and checks what each side may still do. An account
 * saves a record, asks for a code, and a take-over with its id and that code hands out the record
 * under a new password. From then on the old password is answered with del, trans or fail,
 * depending on the call. The server takes its time from the fixture's clock, so a code can expire
 * without waiting.
 */
#include <nlohmann/json.hpp>

#include "gameFunction/protocol/answers.h"
#include "serverFixture.h"

namespace fivefold::server::test {
namespace {

using Json = nlohmann::json;

// Starts the server in the constructor, so each test can post from its first line.
struct TransferTest : ServerTest {
    TransferTest() { startServer(); }

    std::string askCode(const Account& account) {
        return post("/gameData/sendTransformToApp", withNonce({{"id", account.id}, {"pwd", account.pwd}}));
    }
    std::string takeOver(const std::string& id, const std::string& code) {
        return post("/gameData/receiveTransformFromApp", withNonce({{"transfromID", id}, {"transfromNum", code}}));
    }
    // Sends only id and password, without the time and code that the two calls above add.
    std::string status(const Account& account) {
        return post("/gameData/askTransformStatusFromApp", {{"id", account.id}, {"pwd", account.pwd}});
    }
};

TEST_F(TransferTest, MovesAnAccountToASecondDeviceAndLocksTheFirstOut) {
    const Account oldDevice = newAccount();
    ASSERT_EQ(save(oldDevice, record(oldDevice, 3, 17)), "21,1");
    EXPECT_EQ(status(oldDevice), "ok");

    const std::string code = askCode(oldDevice);
    ASSERT_NE(code, "fail");
    EXPECT_EQ(code.find_first_of("_,"), std::string::npos);
    // The wrong code is tried before the right one, so the take-over that follows also shows that
    // a failed try does not use the code up.
    EXPECT_EQ(takeOver(oldDevice.id, code + "X"), "fail") << "a wrong code";
    EXPECT_EQ(status(oldDevice), "ok") << "a failed take-over changes nothing";

    const auto moved = decodeTakeOver(takeOver(oldDevice.id, code));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->id, oldDevice.id);
    EXPECT_NE(moved->pwd, oldDevice.pwd) << "a new password for the new device";
    const Json movedRecord = Json::parse(moved->recordJson);
    EXPECT_EQ(movedRecord["lv"], 17);
    EXPECT_EQ(movedRecord["pwd"], moved->pwd);
    EXPECT_EQ(movedRecord["deviceInfo"]["device"], "Pixel_7") << "the underscore inside the record survives";
    EXPECT_EQ(takeOver(oldDevice.id, code), "fail") << "a code works once";

    const Account newDevice{moved->id, moved->pwd};
    EXPECT_EQ(status(oldDevice), "del");
    // The refused save carries level 1 and comes before the new device's read, so reading 17 there
    // proves that nothing was stored, whatever the answer said.
    EXPECT_EQ(save(oldDevice, record(oldDevice, 3, 1)), "trans");
    EXPECT_EQ(read(oldDevice), "fail");
    EXPECT_EQ(askCode(oldDevice), "fail");
    EXPECT_EQ(status(newDevice), "ok");
    EXPECT_EQ(Json::parse(read(newDevice))["lv"], 17) << "the old device wrote nothing";
    EXPECT_EQ(save(newDevice, record(newDevice, 3, 18)), "21,1");
    // A password the account never had gives "fail", while the one it had before the move gives
    // "del".
    EXPECT_EQ(status(Account{oldDevice.id, "someone else"}), "fail");
}

TEST_F(TransferTest, ACodeExpiresAndANewOneReplacesTheLast) {
    const Account account = newAccount();
    ASSERT_EQ(save(account, record(account)), "21,1");
    const std::string first = askCode(account);
    const std::string second = askCode(account);
    // The clock has not moved yet, so only the newer code can be the reason for this refusal; the
    // second code is refused below for its age alone.
    EXPECT_EQ(takeOver(account.id, first), "fail");
    clock.advance(std::chrono::hours(25));
    EXPECT_EQ(takeOver(account.id, second), "fail");
    EXPECT_NE(takeOver(account.id, askCode(account)), "fail");
}

TEST_F(TransferTest, RefusesATakeOverWithoutItsRequestCodeOrOfAnAccountNeverSaved) {
    const Account account = newAccount();
    const std::string code = askCode(account);
    EXPECT_EQ(takeOver(account.id, code), "fail") << "no record to hand over yet";
    ASSERT_EQ(save(account, record(account)), "21,1");
    auto fields = withNonce({{"transfromID", account.id}, {"transfromNum", code}});
    // withNonce puts the code last, so this swaps in a well-formed hash that does not belong to
    // the time sent with it.
    fields.back().second = requestCode("OTHER");
    EXPECT_EQ(post("/gameData/receiveTransformFromApp", fields), "fail");
    EXPECT_NE(takeOver(account.id, code), "fail") << "the refusals spent nothing";
}

}  // namespace
}  // namespace fivefold::server::test
