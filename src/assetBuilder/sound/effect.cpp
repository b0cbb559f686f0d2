/*
 * Turns a JSON description into an Effect and renders that to samples. Reading gathers synthesised
 * tones in one list and instrument parts in a Score, and refuses bad values at the key that holds
 * them. Rendering plays the score first, adds the tones on top, then trims and fades the end. A
 * sound font is needed only when there are instrument parts.
 */
#include "assetBuilder/sound/effect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/sound/fontRenderer.h"

namespace fivefold {

namespace {

Wave waveOf(const Description& description) {
    const std::string name = description.text();
    if (name == "sine") return Wave::sine;
    if (name == "triangle") return Wave::triangle;
    if (name == "square") return Wave::square;
    if (name == "saw") return Wave::saw;
    if (name == "noise") return Wave::noise;
    description.fail("is not one of sine, triangle, square, saw, noise");
}

/// A number, or a [from, to] pair.
std::pair<double, double> glideOf(const Description& description) {
    // [880, 220] glides from 880 to 220; a plain 440 becomes the pair 440, 440, which stays level.
    if (description.size() == 2) return {description.at(0).number(), description.at(1).number()};
    return {description.number(), description.number()};
}

// Despite the name, 0 is accepted; only values below it fail.
double positive(const Description& description, std::string_view key, double fallback) {
    const double value = description.get(key, fallback);
    if (value < 0) description.at(key).fail("must not be below 0");
    return value;
}

Tone readTone(const Description& description) {
    description.allowOnly(
        {"wave", "start", "attack", "hold", "decay", "hz", "cutoff", "vibrato", "gain", "pan", "seed"});
    Tone tone;
    tone.wave = waveOf(description.at("wave"));
    tone.start = positive(description, "start", 0);
    // Attack and decay have a floor instead of an error: a written 0 becomes 0.0005 here and 0.001
    // for the decay, so neither is ever zero.
    tone.attack = std::max(positive(description, "attack", tone.attack), 0.0005);
    tone.hold = positive(description, "hold", 0);
    tone.decay = std::max(positive(description, "decay", tone.decay), 0.001);
    if (const auto hz = description.find("hz")) std::tie(tone.fromHz, tone.toHz) = glideOf(*hz);
    if (const auto cutoff = description.find("cutoff")) std::tie(tone.fromCutoff, tone.toCutoff) = glideOf(*cutoff);
    if (const auto vibrato = description.find("vibrato")) {
        // Here the pair is no glide but rate and depth: [5, 0.3] is 5 Hz by 0.3 semitones.
        std::tie(tone.vibratoHz, tone.vibratoSemitones) = glideOf(*vibrato);
    }
    // Written as a negation so that a NaN fails as well.
    if (!(tone.fromHz > 0 && tone.toHz > 0)) description.at("hz").fail("must be above 0");
    // 0 at both ends is allowed, but a cutoff above 0 at one end needs the other above 0 too:
    // [800, 0] fails.
    if (tone.fromCutoff < 0 || (tone.fromCutoff > 0) != (tone.toCutoff > 0)) {
        description.at("cutoff").fail("must be above 0 at both ends");
    }
    tone.gain = positive(description, "gain", 1);
    // Out-of-range values are pulled in, not refused: 200 becomes 127. The default of 64 is the
    // middle, as in MIDI.
    tone.pan = std::clamp(description.get("pan", 64), 0, 127);
    tone.seed = std::uint64_t(description.get("seed", 1));
    return tone;
}

void readInstrument(const Description& description, Score& played) {
    description.allowOnly({"name", "instrument", "drums", "volume", "pan", "reverb", "velocity", "notes", "at"});
    Part part = readPartSettings(description);
    const double at = positive(description, "at", 0);
    NoteLine line;
    try {
        line = readNoteLine(description.at("notes").text(), played.beatsPerBar);
    } catch (const std::invalid_argument& error) {
        // The note parser knows nothing of the file, so its error is raised again at the "notes"
        // key.
        description.at("notes").fail(error.what());
    }
    for (Note note : line.notes) {
        // Note starts are counted from the line's own beginning; "at" moves them to beats of the
        // whole effect.
        note.start += at;
        part.notes.push_back(note);
    }
    // The score lasts as long as its latest line: 4 beats starting at 2 raise it to 6, and a
    // shorter line added later does not lower it.
    played.beats = std::max(played.beats, at + line.beats);
    played.parts.push_back(std::move(part));
}

/// Cuts what lies below -70 dB at the end, then fades the last 20 ms.
void trimEnd(Sound& sound) {
    std::size_t frames = sound.frames();
    // Samples alternate left and right, so frame n ends at index 2n - 1. A frame goes only when
    // both sides are below 3e-4, about -70.5 dB of full scale. The scan stops at the first louder
    // frame from the end, so pauses within the sound stay; a wholly silent sound shrinks to no
    // frames.
    while (frames > 0 &&
           std::max(std::abs(sound.samples[frames * 2 - 2]), std::abs(sound.samples[frames * 2 - 1])) < 3e-4f) {
        --frames;
    }
    sound.resize(frames);
    fadeOut(sound, 0.02);
}

}  // namespace

Effect readEffect(const Description& description) {
    description.allowOnly({"title", "file", "tones", "instruments", "tempo", "tail"});
    Effect effect;
    effect.file = description.at("file").text();
    // The score carries the name too, because eventsOf puts it into its error message.
    effect.played.file = effect.file;
    effect.played.tempo = description.get("tempo", 120.0);
    if (!(effect.played.tempo > 0)) description.at("tempo").fail("must be above 0");
    effect.played.tail = positive(description, "tail", 1.5);
    if (const auto tones = description.find("tones")) {
        for (std::size_t i = 0; i < tones->size(); ++i) effect.tones.push_back(readTone(tones->at(i)));
    }
    if (const auto instruments = description.find("instruments")) {
        for (std::size_t i = 0; i < instruments->size(); ++i) readInstrument(instruments->at(i), effect.played);
    }
    if (effect.tones.empty() && effect.played.parts.empty()) description.fail("has neither tones nor instruments");
    return effect;
}

Sound renderEffect(const Effect& effect, const std::optional<std::filesystem::path>& soundFont) {
    Sound sound;
    if (!effect.played.parts.empty()) {
        if (!soundFont) throw BuildError(effect.file + ": plays instruments, and no sound font is installed");
        // Must come before the tones: this assigns the whole sound and would discard what had been
        // added.
        sound = renderScore(effect.played, *soundFont);
    }
    for (const Tone& tone : effect.tones) addTone(sound, tone);
    // Last, since only the full mix shows where the sound really ends.
    trimEnd(sound);
    return sound;
}

}  // namespace fivefold
