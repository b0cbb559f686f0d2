/*
 * Reads and writes the asset package record as a JSON table. Loading checks each field by itself:
 * one that is absent or of the wrong type keeps its default, and only a table that is missing or
 * not an object gives no record at all.
 */
#include "gameFunction/datahandle/versionRecord.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "gameFunction/datahandle/packageDownload.h"
#include "gameFunction/datahandle/savedFileNames.h"
#include "gameFunction/datahandle/savedTable.h"

namespace fivefold {

namespace {

using Json = nlohmann::json;

// The type is tested before the read, because the JSON library throws when a number is read as a
// string.
std::string textOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

long long VersionRecord::zipNumber() const {
    long long value = 0;
    const auto [end, error] = std::from_chars(zip.data(), zip.data() + zip.size(), value);
    // The whole text must be a number that fits: "12" gives 12, while "12a", an empty text and an
    // overflowing one give 0.
    return error == std::errc{} && end == zip.data() + zip.size() ? value : 0;
}

std::optional<VersionRecord> loadVersionRecord(const FileStore& files) {
    const auto value = loadTable(files, savedFile::version);
    if (!value || !value->is_object()) return std::nullopt;
    VersionRecord record;
    if (const auto zip = value->find("zip"); zip != value->end()) {
        if (zip->is_string()) {
            record.zip = zip->get<std::string>();
        } else if (zip->is_number_integer()) {
            // A version written as a number is accepted too, so 7 is read as "7".
            record.zip = std::to_string(zip->get<long long>());
        }
    }
    if (const auto complete = value->find("loadComplete"); complete != value->end() && complete->is_boolean()) {
        record.loadComplete = complete->get<bool>();
    }
    if (const auto language = value->find("language"); language != value->end() && language->is_number_integer()) {
        const auto code = language->get<long long>();
        // A code outside -1 to 3 leaves the language unset instead of casting it to a value the
        // game does not know.
        if (code >= -1 && code <= 3) record.language = static_cast<Language>(code);
    }
    record.url = textOf(*value, "url");
    record.file = textOf(*value, "file");
    // The assets may have been removed, damaged or replaced by something else since the record was written: the
    // start chain then offers the package again.
    if (!assetsInPlace(files)) record.loadComplete = false;
    return record;
}

bool saveVersionRecord(FileStore& files, const VersionRecord& record) {
    Json value{{"zip", record.zip}, {"loadComplete", record.loadComplete}, {"url", record.url}, {"file", record.file}};
    // An unset language is left out, so that loading gives it back as unset.
    if (record.language) value["language"] = static_cast<int>(*record.language);
    return saveTable(files, value, savedFile::version);
}

}  // namespace fivefold
