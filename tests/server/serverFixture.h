#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/clock.h"
#include "server/gameServer.h"
#include "support/folders.h"

namespace fivefold::server::test {

inline constexpr std::string_view testSuffix = "Tk7qLm2Xz9";

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Account {
    std::string id, pwd;
};

/// The shipped server content with a small card catalogue, packages of a few bytes and a server on loopback.
class ServerTest : public testing::Test {
protected:
    ServerTest();

    void startServer();
    void stopServer() { server.reset(); }

    /// A POST with the fields form-encoded in order; the answer text.
    std::string post(const std::string& path, const Fields& fields);
    std::string postRaw(const std::string& path, const std::string& body);
    /// Adds `time` and `code`, as the calls that prove their origin do.
    static Fields withNonce(Fields fields);
    static std::string requestCode(std::string_view value);

    Account newAccount();
    /// A record of the account with its language and a few fields of progress.
    static std::string record(const Account& account, int language = 3, int level = 1);
    std::string save(const Account& account, const std::string& recordText, const std::string& device = "android");
    std::string read(const Account& account);

    ::fivefold::test::TempFolder stateFolder, dataFolder, packageFolder;
    VirtualClock clock{UnixTime(std::chrono::seconds(1'800'000'000))};
    std::unique_ptr<GameServer> server;
};

}  // namespace fivefold::server::test
