/*
 * Appends JSON text to one string as the calls come, placing commas and colons itself. Values,
 * opening brackets and raw text first pass through separate(), which decides on the comma from the
 * stack first_ and the flag afterKey_. The caller must alternate key and value inside an object
 * and close each container it opened, since the end methods pop the stack without a check.
 */
#include "gameFunction/tools/jsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/utf8.h"

namespace fivefold {

// For the array [1,2] the first value finds true, writes no comma and sets false; the second finds
// false and writes one. A value after a key skips this, as its key has already been through here.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::beginObject() {
    // Must run before the push, so that the comma and the flag belong to the enclosing container.
    separate();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::endObject() {
    out_ += '}';
    first_.pop_back();
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::endArray() {
    out_ += ']';
    first_.pop_back();
}

void JsonWriter::key(std::string_view name) {
    // Written as a string value, the name gets its comma and escaping there; the flag is set only
    // afterwards, or separate() would use it up on the name.
    value(name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::number(auto value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
}

void JsonWriter::value(std::int64_t number) {
    separate();
    this->number(number);
}

void JsonWriter::value(double number) {
    separate();
    if (!std::isfinite(number)) {
        out_ += "null";
    } else if (number == std::trunc(number) && std::abs(number) < 1e15) {
        // Below 1e15 a whole double converts to the integer exactly, so 2.0 is written as 2.
        this->number(static_cast<std::int64_t>(number));
    } else {
        this->number(number);  // The shortest text that reads back as the same number.
    }
}

void JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
}

void JsonWriter::value(std::string_view text) {
    separate();
    out_ += '"';
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        out_ += text;
        out_ += '"';
        return;
    }
    escape(utf8::valid(text) ? std::string(text) : utf8::encode(utf8::decode(text)));  // JSON text is UTF-8.
    out_ += '"';
}

void JsonWriter::escape(std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(out_), "\\u{:04x}", static_cast<int>(c));
                } else {
                    out_ += c;
                }
        }
    }
}

void JsonWriter::raw(std::string_view json) {
    separate();
    out_ += json;
}

}  // namespace fivefold
