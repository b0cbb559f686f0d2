/*
 * Decodes the short text answers of the game's protocol into typed values, and encodes new
 * accounts and asset offers into text. The decoders split the text at its separators, check the
 * parts through shared helpers for numbers and ids, and return nothing if a part does not fit, so
 * a caller never gets a half-filled value. Fixed words and the empty answer are tested before any
 * parsing.
 */
#include "gameFunction/protocol/answers.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "gameFunction/protocol/outsideJson.h"
#include "gameFunction/protocol/pvpTeam.h"

namespace fivefold {
namespace {

using Json = nlohmann::json;

// The number must take up the whole text: "-3" is read, while "", "12 ", "+5" and values beyond
// int give nothing.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Searches the raw text at every offset, with a '.' in the mark matching any one character, so a
// mark "a.c" would be found in "xabc". Text shorter than the mark never enters the loop.
bool hasMark(std::string_view text) {
    for (std::size_t at = 0; at + newAccountMark.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t k = 0; k < newAccountMark.size() && same; ++k) {
            same = newAccountMark[k] == '.' || newAccountMark[k] == text[at + k];
        }
        if (same) return true;
    }
    return false;
}

std::optional<std::string> idField(const Json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end() || !field->is_string() || !validAccountId(field->get_ref<const std::string&>())) {
        return std::nullopt;
    }
    return field->get<std::string>();
}

}  // namespace

std::optional<ReadAnswer> decodeReadAnswer(std::string_view text) {
    // Empty text is not JSON, so without this test "nothing stored" would look like a broken
    // answer.
    if (text.empty()) return NothingStored{};
    const auto json = decodeOutsideJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    if (hasMark(text)) {
        auto id = idField(*json, "id");
        auto pwd = idField(*json, "pwd");
        // A marked answer with a bad id or password is refused, not passed on as a stored record.
        if (!id || !pwd) return std::nullopt;
        return NewAccount{std::move(*id), std::move(*pwd)};
    }
    // Keeps the text exactly as received; only its being a JSON object has been checked, not its
    // fields.
    return StoredRecord{std::string(text)};
}

// `id` and `pwd` must stay the names that `decodeReadAnswer` looks up.
std::string encodeNewAccount(std::string_view id, std::string_view pwd) {
    return Json{{"kind", newAccountMark}, {"id", id}, {"pwd", pwd}}.dump();
}

std::optional<SaveAnswer> decodeSaveAnswer(std::string_view text) {
    if (text == "fail") return SaveRefusal::fail;
    if (text == "trans") return SaveRefusal::moved;
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto application = number(text.substr(0, comma));
    // Splits at the first comma only, so "3,12" gives application 3 and assets 12, while "3,4,5"
    // fails because "4,5" is no number.
    const auto assets = number(text.substr(comma + 1));
    if (!application || !assets) return std::nullopt;
    return VersionsNow{*application, *assets};
}

std::optional<AssetOffer> decodeAssetOffer(std::string_view text) {
    const std::size_t first = text.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = text.find(',', first + 1);
    // Exactly two commas are allowed, so an address or file name containing one cannot pass.
    if (second == std::string_view::npos || text.find(',', second + 1) != std::string_view::npos) return std::nullopt;
    const auto version = number(text.substr(0, first));
    const std::string_view baseUrl = text.substr(first + 1, second - first - 1);
    const std::string_view file = text.substr(second + 1);
    // The file must be a single path component: "a/b", "a\b" and ".." are refused.
    const bool plainFile = !file.empty() && file.find_first_of("/\\") == std::string_view::npos && file != "." &&
                           file != ".." && file.find('\0') == std::string_view::npos;
    if (!version || *version < 0 || !plainFile ||
        !(baseUrl.starts_with("http://") || baseUrl.starts_with("https://"))) {
        return std::nullopt;
    }
    return AssetOffer{*version, std::string(baseUrl), std::string(file)};
}

std::string encodeAssetOffer(const AssetOffer& offer) {
    return std::to_string(offer.version) + "," + offer.baseUrl + "," + offer.file;
}

std::optional<TakeOver> decodeTakeOver(std::string_view text) {
    const std::size_t first = text.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = text.find('_', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    // Only the first two underscores separate, since the JSON may contain more: ab_cd_{"x_y":1}
    // keeps {"x_y":1} whole. Neither id nor password can therefore contain one.
    TakeOver takeOver{std::string(text.substr(0, first)), std::string(text.substr(first + 1, second - first - 1)),
                      std::string(text.substr(second + 1))};
    const auto record = decodeOutsideJson(takeOver.recordJson);
    if (!validAccountId(takeOver.id) || !validAccountId(takeOver.pwd) || !record || !record->is_object()) {
        return std::nullopt;
    }
    return takeOver;
}

std::optional<std::string> decodeTransferCode(std::string_view text) {
    constexpr std::size_t longestCode = 40;
    const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c <= '~'; });
    // "fail" would otherwise pass as a code, being short and printable. Spaces and characters
    // outside ASCII are refused too.
    if (text.empty() || text.size() > longestCode || !printable || text == "fail") return std::nullopt;
    return std::string(text);
}

std::optional<BossOffer> decodeBossOffer(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto card = number(text.substr(0, comma));
    const auto level = number(text.substr(comma + 1));
    // "12,3" gives card 12 at level 3. Card numbers start at 1; the level has no range check here.
    if (!card || !level || *card < 1) return std::nullopt;
    return BossOffer{*card, *level};
}

}  // namespace fivefold
