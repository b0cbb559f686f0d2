/*
 * Builds a score by laying each part's section lines end to end in the order of the form. Section
 * lengths and the form are read first, since they fix the beat at which every section starts; the
 * parts are then filled in against them. Problems are reported through the description element
 * they come from.
 */
#include "assetBuilder/sound/score.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace fivefold {

namespace {

int ranged(const Description& description, std::string_view key, int fallback, int low, int high) {
    const int value = description.get(key, fallback);
    if (value < low || value > high) {
        description.at(key).fail("must lie from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
}

// Ties a parsing error to the line's place in the description. Nothing is returned after the
// failure, so `fail` must not come back.
NoteLine readLine(const Description& line, double beatsPerBar) {
    try {
        return readNoteLine(line.text(), beatsPerBar);
    } catch (const std::invalid_argument& error) {
        line.fail(error.what());
    }
}

void addPartSections(const Description& description, const Score& score, const std::map<std::string, double>& bars,
                     const std::vector<std::string>& form, Part& part) {
    // Names are checked up front because the loop over the form looks up only the names it knows,
    // and would pass over a misspelt section as if the part rested there.
    const Description sections = description.at("sections");
    for (const auto& name : sections.keys()) {
        if (!bars.contains(name)) sections.at(name).fail("is not a section of the score");
    }
    double at = 0;
    // A section that recurs is read again and shifted to its new place: with sections of 2 bars in
    // 4 beats, the form A B A puts A's notes at beats 0 and 16.
    for (const auto& name : form) {
        const double length = bars.at(name) * score.beatsPerBar;
        if (const auto line = sections.find(name)) {
            const NoteLine notes = readLine(*line, score.beatsPerBar);
            if (std::abs(notes.beats - length) > 1e-6) {
                line->fail("holds " + std::to_string(notes.beats) + " beats, the section " + std::to_string(length));
            }
            for (Note note : notes.notes) {
                note.start += at;
                part.notes.push_back(note);
            }
        }
        // Moves on even where the part has no line, so that a rest keeps later sections in time.
        at += length;
    }
}

}  // namespace

// Leaves `notes` empty for the caller to fill. Velocity starts at 1 because MIDI takes a note-on
// of velocity 0 as a note-off.
Part readPartSettings(const Description& description) {
    Part part;
    part.name = description.get("name", std::string());
    part.drums = description.get("drums", false);
    part.program = ranged(description, "instrument", 0, 0, 127);
    part.volume = ranged(description, "volume", part.volume, 0, 127);
    part.pan = ranged(description, "pan", part.pan, 0, 127);
    part.reverb = ranged(description, "reverb", part.reverb, 0, 127);
    part.velocity = ranged(description, "velocity", part.velocity, 1, 127);
    return part;
}

Score readScore(const Description& description) {
    description.allowOnly({"title", "file", "tempo", "meter", "loop", "tail", "sections", "form", "parts"});
    Score score;
    score.file = description.at("file").text();
    score.tempo = description.get("tempo", score.tempo);
    score.beatsPerBar = description.get("meter", score.beatsPerBar);
    score.loop = description.get("loop", false);
    score.tail = description.get("tail", score.tail);
    // Both values are divisors later, the tempo in Score::seconds and the meter in the bar line
    // check.
    if (!(score.tempo > 0)) description.at("tempo").fail("must be above 0");
    if (!(score.beatsPerBar > 0)) description.at("meter").fail("must be above 0");

    std::map<std::string, double> bars;
    const Description sections = description.at("sections");
    for (const auto& name : sections.keys()) bars[name] = sections.at(name).number();
    std::vector<std::string> form;
    const Description order = description.at("form");
    for (std::size_t i = 0; i < order.size(); ++i) {
        form.push_back(order.at(i).text());
        if (!bars.contains(form.back())) order.at(i).fail("is not a section of the score");
        score.beats += bars[form.back()] * score.beatsPerBar;
    }
    const Description parts = description.at("parts");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Description part = parts.at(i);
        part.allowOnly({"name", "instrument", "drums", "volume", "pan", "reverb", "velocity", "sections"});
        // The part goes into the score first and is filled in place; no other part is added while
        // that reference is in use.
        score.parts.push_back(readPartSettings(part));
        addPartSections(part, score, bars, form, score.parts.back());
    }
    return score;
}

}  // namespace fivefold
