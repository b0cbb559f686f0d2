/*
 * Turns JSON values into saved files and back, leaving write options to writeSavedFile. Neither
 * direction reports why it failed: saving gives false, loading gives nothing.
 */
#include "gameFunction/datahandle/savedTable.h"

#include <nlohmann/json.hpp>

#include "gameFunction/datahandle/savedFileNames.h"
#include "gameFunction/protocol/outsideJson.h"

namespace fivefold {

bool saveTable(FileStore& files, const nlohmann::json& value, std::string_view name) {
    std::string text;
    try {
        // Encoding finishes before the file is touched, so a value that cannot be encoded leaves
        // the old file intact.
        text = value.dump();
    } catch (const nlohmann::json::exception&) {
        return false;  // Text that is not UTF-8 encodes to nothing; nothing is written.
    }
    return writeSavedFile(files, name, text);
}

std::optional<nlohmann::json> loadTable(const FileStore& files, std::string_view name) {
    const auto text = files.read(name);
    if (!text) return std::nullopt;
    return decodeOutsideJson(*text);
}

}  // namespace fivefold
