/*
 * Gives checked access to a JSON tree. load and parse make the top Description, and find and at
 * step down from it, each step returning a new Description that shares the tree and carries a
 * longer path. The typed readers check the kind of value first and end in fail(), which throws a
 * BuildError with file and path, such as "a.json: parts[2].fill: is not a text".
 */
#include "assetBuilder/core/description.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/textFile.h"

namespace fivefold {

using nlohmann::json;

// `value` must point into the tree of `root`: the shared pointer keeps that tree alive, so a child
// may outlive the Description it came from.
Description::Description(std::shared_ptr<const json> root, const json* value, std::string file, std::string path)
    : root_(std::move(root)), value_(value), file_(std::move(file)), path_(std::move(path)) {}

Description Description::load(const std::filesystem::path& file) {
    return parse(readTextFile(file), file.string());
}

Description Description::parse(std::string_view text, std::string_view file) {
    // With exceptions turned off, bad input yields a discarded value, which becomes a BuildError
    // naming the file.
    auto root = std::make_shared<json>(json::parse(text, nullptr, false));
    if (root->is_discarded()) throw BuildError(std::string(file) + ": not JSON");
    // Taken before the return, because moving `root` leaves it empty.
    const json* value = root.get();
    return {std::move(root), value, std::string(file), ""};
}

void Description::fail(std::string_view problem) const {
    throw BuildError(fmt::format("{}: {}: {}", file_, path_.empty() ? "(top)" : path_, problem));
}

std::string Description::where() const {
    return fmt::format("{}: {}", file_, path_);
}

// Gives nothing just for a missing key. A key set to null is found, and the typed readers then
// refuse it.
std::optional<Description> Description::find(std::string_view key) const {
    if (!value_->is_object()) fail("is not an object");
    const auto found = value_->find(std::string(key));
    if (found == value_->end()) return std::nullopt;
    // The dot joins keys below the top: "size" inside "figure" becomes "figure.size".
    return Description(root_, &*found, file_, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
}

Description Description::at(std::string_view key) const {
    auto found = find(key);
    if (!found) fail(fmt::format("has no \"{}\"", key));
    return *found;
}

Description Description::at(std::size_t index) const {
    if (!value_->is_array() || index >= value_->size()) fail(fmt::format("has no item {}", index));
    return {root_, &(*value_)[index], file_, fmt::format("{}[{}]", path_, index)};
}

// A plain value counts as 0 items rather than failing.
std::size_t Description::size() const {
    return value_->is_array() || value_->is_object() ? value_->size() : 0;
}
bool Description::isText() const {
    return value_->is_string();
}

// nlohmann's default object is ordered by key, so the names come sorted, not in the order of the
// file.
std::vector<std::string> Description::keys() const {
    if (!value_->is_object()) fail("is not an object");
    std::vector<std::string> keys;
    for (const auto& item : value_->items()) keys.push_back(item.key());
    return keys;
}

std::string Description::text() const {
    if (!value_->is_string()) fail("is not a text");
    return value_->get<std::string>();
}

int Description::whole() const {
    // Goes by how the number is written: 3 passes, 3.0 is refused.
    if (!value_->is_number_integer()) fail("is not a whole number");
    return value_->get<int>();
}

double Description::number() const {
    if (!value_->is_number()) fail("is not a number");
    return value_->get<double>();
}

bool Description::flag() const {
    if (!value_->is_boolean()) fail("is not true or false");
    return value_->get<bool>();
}

Color Description::colour() const {
    const std::string hex = text();
    const bool valid = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
                       std::all_of(hex.begin() + 1, hex.end(), [](char c) { return std::isxdigit(c); });
    if (!valid) fail("is not a colour #rrggbb");
    // `at` is where a pair of digits starts, after the '#'. "#ff8000" gives 255 / 255 = 1, 128 /
    // 255 = about 0.502 and 0, with alpha 1 as there is no fourth pair.
    const auto channel = [&](int at) { return float(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.f; };
    return {channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.f};
}

std::pair<int, int> Description::size2() const {
    if (!value_->is_array() || value_->size() != 2) fail("is not [width, height]");
    // Each item is checked by whole(), so a bad width is reported under its own path, as in
    // "size[0]".
    return {at(0).whole(), at(1).whole()};
}

void Description::allowOnly(std::initializer_list<std::string_view> allowed) const {
    for (const auto& key : keys()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            // Fails on the child, not on this object, so that the message carries the path of the
            // unknown key.
            at(key).fail("is not a key that this description knows");
        }
    }
}

// The type of the fallback picks the specialisation, and with it the check: a fallback of 1
// demands a whole number, 1.0 accepts any number. A bare string literal matches none of them, so
// pass a std::string. The fallback stands in for a missing key alone; a value of the wrong kind
// still fails.
template <>
int Description::get(std::string_view key, int fallback) const {
    const auto found = find(key);
    return found ? found->whole() : fallback;
}
template <>
double Description::get(std::string_view key, double fallback) const {
    const auto found = find(key);
    return found ? found->number() : fallback;
}
template <>
std::string Description::get(std::string_view key, std::string fallback) const {
    const auto found = find(key);
    return found ? found->text() : fallback;
}
template <>
bool Description::get(std::string_view key, bool fallback) const {
    const auto found = find(key);
    return found ? found->flag() : fallback;
}
template <>
Color Description::get(std::string_view key, Color fallback) const {
    const auto found = find(key);
    return found ? found->colour() : fallback;
}

}  // namespace fivefold
