#pragma once

#include <string>
#include <vector>

#include "assetBuilder/core/description.h"
#include "assetBuilder/sound/noteLine.h"

namespace fivefold {

/// One instrument of a score, its notes laid end to end over the whole form.
struct Part {
    std::string name;
    int program = 0;     ///< General MIDI instrument, 0 to 127.
    bool drums = false;  ///< Plays the percussion kit: keys are drums.
    int volume = 100;    ///< 0 to 127.
    int pan = 64;        ///< 0 left, 64 centre, 127 right.
    int reverb = 40;     ///< 0 to 127.
    int velocity = 90;   ///< 1 to 127, before accents.
    std::vector<Note> notes;
};

/// A piece of music, or the played layers of a sound effect.
struct Score {
    std::string file;    ///< Where the sound goes, as the game names it.
    double tempo = 120;  ///< Beats a minute.
    double beatsPerBar = 4;
    bool loop = false;  ///< Its end runs on into its start.
    double tail = 3;    ///< Seconds left to ring after the last beat of a piece that does not loop.
    double beats = 0;
    std::vector<Part> parts;

    double seconds() const { return beats * 60 / tempo; }
};

/// A part's instrument settings and its line of notes from `description`, a part of a score or of an effect.
Part readPartSettings(const Description& description);

/// Reads a score: "tempo", "meter" (beats a bar), "loop", "tail", "sections" (name to bars), "form" (the order of
/// the sections) and "parts", each with its "sections" of note lines; a part leaves out the sections where it
/// rests. Every note line must fill its section exactly.
Score readScore(const Description& description);

}  // namespace fivefold
