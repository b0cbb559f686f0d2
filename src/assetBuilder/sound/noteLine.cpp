/*
 * Turns the text of a part into timed notes. The text is cut at white space, and each token moves
 * a running beat count that serves both as the next note's start and as the line's total. Bar
 * lines are checked against that count, and bad tokens end the read by exception.
 */
#include "assetBuilder/sound/noteLine.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace fivefold {

namespace {

// The whole text must be used up, so "2x" fails; the negated test turns away NaN along with zero
// and negatives.
double numberOf(std::string_view text, std::string_view token) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) {
        throw std::invalid_argument("\"" + std::string(token) + "\": the length is not a positive number");
    }
    return value;
}

/// "1", "0.5" or "1/3".
double lengthOf(std::string_view text, std::string_view token) {
    // Both sides must be positive, so the division never meets a zero; "1/2/3" fails on its second
    // half, "2/3".
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) return numberOf(text, token);
    return numberOf(text.substr(0, slash), token) / numberOf(text.substr(slash + 1), token);
}

// The views point into `text`, which has to outlive them.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto begin = text.find_first_not_of(" \t\n", at);
        if (begin == std::string_view::npos) break;
        const auto end = std::min(text.find_first_of(" \t\n", begin), text.size());
        result.push_back(text.substr(begin, end - begin));
        at = end;
    }
    return result;
}

}  // namespace

// C4 is 0 + (4 + 1) * 12 = 60, and Bb2 is 11 - 1 + 36 = 46. A name without an octave fails.
int keyOf(std::string_view name) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A to G above C
    const auto fail = [&] { throw std::invalid_argument("\"" + std::string(name) + "\" is not a note such as C4"); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') fail();
    int key = steps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        key += 1, ++at;
    else if (name[at] == 'b')
        key -= 1, ++at;
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    if (error != std::errc() || end != name.data() + name.size()) fail();
    key += (octave + 1) * 12;
    if (key < 0 || key > 127) fail();
    return key;
}

NoteLine readNoteLine(std::string_view text, double beatsPerBar) {
    NoteLine line;
    double length = 1;
    for (std::string_view token : tokens(text)) {
        if (token == "|") {
            const double bars = line.beats / beatsPerBar;
            // Lengths such as 1/3 don't add up exactly, hence the tolerance.
            if (std::abs(bars - std::round(bars)) > 1e-6) {
                throw std::invalid_argument("a bar line falls after " + std::to_string(line.beats) +
                                            " beats, inside a bar");
            }
            continue;
        }
        const auto colon = token.find(':');
        std::string_view keys = token.substr(0, colon);
        if (colon != std::string_view::npos) length = lengthOf(token.substr(colon + 1), token);
        int accent = 0;
        while (keys.ends_with('^')) keys.remove_suffix(1), accent += 20;
        if (keys != "r") {
            // Running up to and including the size makes "C4+" or an empty token reach keyOf with
            // an empty name, which throws.
            for (std::size_t at = 0; at <= keys.size();) {
                const auto plus = std::min(keys.find('+', at), keys.size());
                line.notes.push_back({line.beats, length, keyOf(keys.substr(at, plus - at)), accent});
                at = plus + 1;
            }
        }
        line.beats += length;
    }
    return line;
}

}  // namespace fivefold
