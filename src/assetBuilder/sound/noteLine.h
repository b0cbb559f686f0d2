#pragma once

#include <string_view>
#include <vector>

namespace fivefold {

/// One sounding note of a part, in beats from the start of its line.
struct Note {
    double start = 0;
    double length = 0;
    int key = 60;    ///< MIDI key: C4 is 60.
    int accent = 0;  ///< Added velocity, from "^" marks.
};

struct NoteLine {
    std::vector<Note> notes;
    double beats = 0;  ///< The whole line, rests included.
};

/// Reads a line such as "C4:1 E4+G4:1/2 r | A3^:2": notes or chords (keys joined by "+") with their length in
/// beats, "r" for a rest, "^" for an accent; a length carries over to the next token when left out. "|" marks a
/// bar line, which must fall on a whole bar of `beatsPerBar`. Throws std::invalid_argument naming the token.
NoteLine readNoteLine(std::string_view text, double beatsPerBar);

/// "C4" is 60, "F#3" 54, "Bb2" 46. Throws std::invalid_argument for anything else.
int keyOf(std::string_view name);

}  // namespace fivefold
