#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fivefold {

/// The game's form encoding: a line feed becomes CR LF, every byte but ASCII letters, digits and the space becomes
/// "%XX" in upper case, and the space becomes "+".
std::string urlEncode(std::string_view text);

/// A form body in the order its fields were added.
class FormBody {
public:
    FormBody& add(std::string_view key, std::string_view value);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// The fields of a received form body, each key at most once.
class Form {
public:
    /// Nothing for a malformed escape, an empty key or a key given twice. Values are not checked for UTF-8.
    static std::optional<Form> parse(std::string_view body);

    std::optional<std::string_view> get(std::string_view key) const;
    bool has(std::string_view key) const { return get(key).has_value(); }
    /// Whether every key and value is valid UTF-8.
    bool allUtf8() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace fivefold
