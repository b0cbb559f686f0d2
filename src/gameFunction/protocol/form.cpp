/*
 * Writes and reads form bodies. FormBody joins pairs and sends each value through urlEncode;
 * Form::parse cuts a body at "&" and at the first "=", decodes both halves and stores them in
 * order of arrival, where get, has and allUtf8 look them up. A line feed does not survive the
 * round trip unchanged: it is written as CR LF and read back as those two bytes.
 */
#include "gameFunction/protocol/form.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace fivefold {
namespace {

bool plain(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

// Returns -1 for a character that is no hexadecimal digit, which urlDecode turns into a refusal.
int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

std::optional<std::string> urlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '+') {
            out += ' ';
        } else if (c != '%') {
            out += c;
        } else {
            // Both digits must lie inside the text: "%4" ends too early and is refused, "%41" just
            // fits.
            if (at + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[at + 1]);
            const int low = hexValue(text[at + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // For "%4A" this is 4 * 16 + 10 = 74, the letter J.
            out += static_cast<char>(high * 16 + low);
            at += 2;
        }
    }
    return out;
}

}  // namespace

std::string urlEncode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (const char c : text) {
        // The unsigned value keeps bytes from 0x80 up positive, so the shift below yields an index
        // from 0 to 15.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            out += "%0D%0A";
        } else if (byte == ' ') {
            out += '+';
        } else if (plain(byte)) {
            out += c;
        } else {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
    }
    return out;
}

FormBody& FormBody::add(std::string_view key, std::string_view value) {
    if (!text_.empty()) text_ += '&';
    // The key is written as it stands, so it must hold no "&", "=", "%" or "+".
    text_ += key;
    text_ += '=';
    text_ += urlEncode(value);
    return *this;
}

std::optional<Form> Form::parse(std::string_view body) {
    Form form;
    std::size_t start = 0;
    // The last pair sets start to size + 1, which ends the loop; an empty body gives one empty
    // pair and so an empty form.
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;  // The account read without an account begins with "&".
        const std::size_t equals = pair.find('=');
        auto key = urlDecode(pair.substr(0, equals));
        auto value = urlDecode(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1));
        // Keys are compared after decoding, so "a" and "%61" count as the same key.
        if (!key || !value || key->empty() || form.has(*key)) return std::nullopt;
        form.fields_.emplace_back(std::move(*key), std::move(*value));
    }
    return form;
}

// The view points into this form's own string and must not outlive the form.
std::optional<std::string_view> Form::get(std::string_view key) const {
    for (const auto& [name, value] : fields_) {
        if (name == key) return value;
    }
    return std::nullopt;
}

bool Form::allUtf8() const {
    return std::all_of(fields_.begin(), fields_.end(),
                       [](const auto& field) { return utf8::valid(field.first) && utf8::valid(field.second); });
}

}  // namespace fivefold
