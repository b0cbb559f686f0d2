#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace fivefold {

/// The new-account answer of the account read carries this mark; its "." stand for any one character.
inline constexpr std::string_view newAccountMark = "net.kolvane.GameData";

struct NewAccount {
    std::string id, pwd;
};
/// The account read: a new account, a stored record (JSON object text), or nothing to change.
struct StoredRecord {
    std::string json;
};
struct NothingStored {};
using ReadAnswer = std::variant<NewAccount, StoredRecord, NothingStored>;
/// Nothing for "fail" and for text that is none of the three.
std::optional<ReadAnswer> decodeReadAnswer(std::string_view text);
std::string encodeNewAccount(std::string_view id, std::string_view pwd);

/// The answer to a record upload.
struct VersionsNow {
    int application = 0, assets = 0;
};
enum class SaveRefusal { fail, moved };
using SaveAnswer = std::variant<VersionsNow, SaveRefusal>;
/// Nothing for an answer of no known form.
std::optional<SaveAnswer> decodeSaveAnswer(std::string_view text);

/// An asset package on offer: version, base address and file name.
struct AssetOffer {
    int version = 0;
    std::string baseUrl, file;
};
/// Nothing unless there are exactly three fields, a version and a file name that is a plain name.
std::optional<AssetOffer> decodeAssetOffer(std::string_view text);
std::string encodeAssetOffer(const AssetOffer& offer);

/// The take-over answer: id, password and record, joined by the first two "_".
struct TakeOver {
    std::string id, pwd, recordJson;
};
std::optional<TakeOver> decodeTakeOver(std::string_view text);

/// The transfer code the server issued: 1 to 40 characters of printable ASCII; nothing for "fail" and for anything
/// else, which is shown as a failure.
std::optional<std::string> decodeTransferCode(std::string_view text);

/// The boss on offer: card number and level; nothing when no boss is up or the answer is of no known form.
struct BossOffer {
    int card = 0, level = 0;
};
std::optional<BossOffer> decodeBossOffer(std::string_view text);

}  // namespace fivefold
