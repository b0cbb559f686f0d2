#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fivefold {

/// Which text of a multilingual field a pass over a row takes: 0 traditional, 1 simplified, 2 english.
using LanguageIndex = int;

/// Reads the fields of one row of a data file, and names the file, key and field of the first fault. Fields that
/// no reader asks for (descriptions for the art) are passed over.
class RowReader {
public:
    RowReader(std::string_view file, std::string_view key, const nlohmann::json& row, LanguageIndex language,
              bool englishText = true);

    int whole(std::string_view field);
    std::optional<int> optionalWhole(std::string_view field);
    double number(std::string_view field);
    bool flag(std::string_view field);
    /// A text of one language only.
    std::string text(std::string_view field);
    /// A text in every language, {"tra": …, "chs": …, "eng": …}; this pass's language of it.
    std::string localText(std::string_view field);

    // As the visitor of the shared record fields.
    void operator()(std::string_view field, int& value) { value = whole(field); }
    void operator()(std::string_view field, std::optional<int>& value) { value = optionalWhole(field); }
    void operator()(std::string_view field, double& value) { value = number(field); }
    void operator()(std::string_view field, std::string& value) { value = text(field); }
    void local(std::string_view field, std::string& value) { value = localText(field); }
    [[noreturn]] void fail(std::string_view field, std::string_view problem) const;
    const std::string& key() const { return key_; }

private:
    const nlohmann::json& field(std::string_view name);

    std::string file_;
    std::string key_;
    const nlohmann::json& row_;
    LanguageIndex language_;
    bool englishText_;
};

}  // namespace fivefold
