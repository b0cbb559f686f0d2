/*
 * Gives the descriptor readers checked access to JSON, turning bad text, missing keys and wrong
 * kinds into a DescriptorError that names the source and the place.
 */
#include "gameAnimSet/jsonFields.h"

#include <fmt/format.h>

namespace fivefold::descriptorJson {

void fail(std::string_view source, std::string_view where, std::string_view problem) {
    throw DescriptorError(fmt::format("{}: {}: {}", source, where, problem));
}

nlohmann::json parse(std::string_view text, std::string_view source) {
    // The false turns off the library's own parse exceptions; bad text comes back as a discarded
    // value, so callers meet DescriptorError instead.
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) fail(source, "(file)", "not JSON");
    return value;
}

const nlohmann::json& member(const nlohmann::json& object, std::string_view key, nlohmann::json::value_t kind,
                             std::string_view source, std::string_view where) {
    if (!object.is_object()) fail(source, where, "not an object");
    const auto found = object.find(std::string(key));
    if (found == object.end()) fail(source, fmt::format("{}.{}", where, key), "missing");
    // The parser stores 12 as unsigned, a type distinct from number_integer, so whole numbers are
    // tested with is_number_integer, which takes both; 12.0 is refused.
    const bool number = kind == nlohmann::json::value_t::number_integer;
    if (number ? !found->is_number_integer() : found->type() != kind) {
        fail(source, fmt::format("{}.{}", where, key), "of the wrong kind");
    }
    // The reference points into `object`, which must outlive it.
    return *found;
}

int wholeNumber(const nlohmann::json& object, std::string_view key, std::string_view source, std::string_view where) {
    return member(object, key, nlohmann::json::value_t::number_integer, source, where).get<int>();
}

}  // namespace fivefold::descriptorJson
