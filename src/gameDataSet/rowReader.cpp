/*
 * Turns the fields of one JSON row into plain C++ values and throws a CatalogueError at the first
 * fault. The typed readers go through field, which fails on a missing name, and then check the
 * JSON type before converting. Each message joins file, key, field and problem, so fail has to be
 * given the name the table uses. The row is held by reference and must outlive the reader.
 */
#include "gameDataSet/rowReader.h"

#include <fmt/format.h>

#include "gameDataSet/catalogueLoader.h"

namespace fivefold {

RowReader::RowReader(std::string_view file, std::string_view key, const nlohmann::json& row, LanguageIndex language,
                     bool englishText)
    : file_(file), key_(key), row_(row), language_(language), englishText_(englishText) {
    if (!row_.is_object()) fail("", "is not an object");
}

void RowReader::fail(std::string_view field, std::string_view problem) const {
    if (field.empty()) throw CatalogueError(fmt::format("{}: {}: {}", file_, key_, problem));
    throw CatalogueError(fmt::format("{}: {}: {}: {}", file_, key_, field, problem));
}

const nlohmann::json& RowReader::field(std::string_view name) {
    const auto found = row_.find(name);
    if (found == row_.end()) fail(name, "is missing");
    return *found;
}

int RowReader::whole(std::string_view name) {
    const auto& value = field(name);
    if (!value.is_number_integer()) fail(name, "is not a whole number");
    // Taken as 64 bits first, so that 2147483648 fails the range check instead of wrapping in the
    // cast to int.
    const auto number = value.get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) fail(name, "is out of range");
    return static_cast<int>(number);
}

std::optional<int> RowReader::optionalWhole(std::string_view name) {
    // Absence alone gives nothing. A field that is present but null or of another type still fails
    // in whole.
    if (!row_.contains(name)) return std::nullopt;
    return whole(name);
}

double RowReader::number(std::string_view name) {
    const auto& value = field(name);
    // Whole numbers pass too, so 3 reads as 3.0.
    if (!value.is_number()) fail(name, "is not a number");
    return value.get<double>();
}

bool RowReader::flag(std::string_view name) {
    const auto& value = field(name);
    if (!value.is_boolean()) fail(name, "is not true or false");
    return value.get<bool>();
}

std::string RowReader::text(std::string_view name) {
    const auto& value = field(name);
    if (!value.is_string()) fail(name, "is not a text");
    return value.get<std::string>();
}

std::string RowReader::localText(std::string_view name) {
    static constexpr const char* codes[] = {"tra", "chs", "eng"};
    const auto& value = field(name);
    if (!value.is_object()) fail(name, R"(is not a text in every language ({"tra": …, "chs": …, "eng": …}))");
    // Without English text the list ends after "chs", so an "eng" entry fails as an unknown
    // language instead of being ignored.
    const int languages = englishText_ ? 3 : 2;
    for (const auto& [code, text] : value.items()) {
        const auto known = std::find(codes, codes + languages, code) != codes + languages;
        if (!known) fail(name, fmt::format("has a text in an unknown language \"{}\"", code));
        if (!text.is_string()) fail(name, fmt::format("has a \"{}\" that is not a text", code));
    }
    for (int language = 0; language < languages; ++language) {
        if (!value.contains(codes[language])) fail(name, fmt::format("lacks its \"{}\" text", codes[language]));
    }
    // An English pass over a table without English text gets an empty string, after the other two
    // texts have been checked.
    if (language_ >= languages) return {};
    return value[codes[language_]].get<std::string>();
}

}  // namespace fivefold
