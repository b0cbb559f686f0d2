#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "gameAnimSet/descriptorError.h"

namespace fivefold::descriptorJson {

/// Parses `text`, naming `source` when it is not JSON.
nlohmann::json parse(std::string_view text, std::string_view source);
/// The member `key` of `object`, which must be of the given kind; `where` names the object in the message.
const nlohmann::json& member(const nlohmann::json& object, std::string_view key, nlohmann::json::value_t kind,
                             std::string_view source, std::string_view where);
int wholeNumber(const nlohmann::json& object, std::string_view key, std::string_view source, std::string_view where);
[[noreturn]] void fail(std::string_view source, std::string_view where, std::string_view problem);

}  // namespace fivefold::descriptorJson
