#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fivefold {

/// Writes JSON text straight into one string: the saved record is written every second, so no tree is built.
class JsonWriter {
public:
    explicit JsonWriter(std::size_t expectedSize = 0) { out_.reserve(expectedSize); }

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    /// The key of the next value of an object.
    void key(std::string_view name);

    void value(std::int64_t number);
    void value(int number) { value(std::int64_t{number}); }
    /// Whole values are written without a fraction, as the game server wrote them.
    void value(double number);
    void value(bool flag);
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(const std::string& text) { value(std::string_view(text)); }
    /// JSON text that is already valid, written as it stands.
    void raw(std::string_view json);

    std::string take() { return std::move(out_); }

private:
    void separate();
    void number(auto value);
    void escape(std::string_view text);

    std::string out_;
    std::vector<bool> first_;  ///< For each open object or array, whether nothing is in it yet.
    bool afterKey_ = false;
};

}  // namespace fivefold
