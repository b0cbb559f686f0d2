#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/geometry.h"

namespace fivefold {

/// A value of a JSON description in art/ that knows its file and key, so that every complaint names both.
class Description {
public:
    static Description load(const std::filesystem::path& file);
    static Description parse(std::string_view text, std::string_view file);

    Description at(std::string_view key) const;
    std::optional<Description> find(std::string_view key) const;
    Description at(std::size_t index) const;
    std::size_t size() const;
    bool isText() const;
    std::vector<std::string> keys() const;

    std::string text() const;
    int whole() const;
    double number() const;
    bool flag() const;
    /// "#rrggbb" or "#rrggbbaa".
    Color colour() const;
    /// [width, height] in whole units.
    std::pair<int, int> size2() const;

    /// Fails naming the first key that is not among `allowed`.
    void allowOnly(std::initializer_list<std::string_view> allowed) const;
    [[noreturn]] void fail(std::string_view problem) const;
    std::string where() const;

    template <typename T>
    T get(std::string_view key, T fallback) const;

private:
    Description(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value, std::string file,
                std::string path);

    std::shared_ptr<const nlohmann::json> root_;
    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

template <>
int Description::get(std::string_view key, int fallback) const;
template <>
double Description::get(std::string_view key, double fallback) const;
template <>
std::string Description::get(std::string_view key, std::string fallback) const;
template <>
bool Description::get(std::string_view key, bool fallback) const;
template <>
Color Description::get(std::string_view key, Color fallback) const;

}  // namespace fivefold
