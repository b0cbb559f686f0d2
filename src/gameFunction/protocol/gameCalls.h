#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/ports/digest.h"

namespace fivefold {

/// Every call the game makes to its server.
enum class GameCall {
    read,
    save,
    saveName,
    getName,
    cardChances,
    appVersion,
    assetVersion,
    transferStatus,
    transferCode,
    takeOver,
    initMail,
    getMail,
    news,
    subscribe,
    changeLanguage,
    boss,
    pvpRefresh,
    pvpOpponent,
    pvpRevenge,
    pvpResult,
    pvpRanking,
};
inline constexpr std::size_t gameCallCount = 21;

/// How one call goes out: its path below the server's base address, its retry tag and its headers.
struct CallForm {
    GameCall call;
    std::string_view path;
    std::string_view retryTag;    ///< Empty where the call leaves the tag as it was.
    bool charset;                 ///< "; charset=UTF-8" after the content type.
    bool connectionClose;         ///< Sends "Connection: close".
    std::optional<int> timeoutS;  ///< Seconds; nothing takes the platform's default.
};

const std::array<CallForm, gameCallCount>& gameCalls();
const CallForm& callForm(GameCall call);
/// The request headers of a call.
std::vector<std::pair<std::string, std::string>> callHeaders(const CallForm& form);

/// A request nonce: `length` capital letters; empty below 1.
std::string requestNonce(Random& random, int length);
/// The request code of `value`: the hexadecimal MD5 of the value followed by the shared suffix.
std::string requestCode(const Digest& digest, std::string_view value, std::string_view suffix);

}  // namespace fivefold
