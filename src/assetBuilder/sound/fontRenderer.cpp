/*
 * Plays a Score through FluidSynth into a stereo buffer, offline. Notes become a list of on and
 * off events sorted by frame; the renderer writes audio up to each event, applies it and goes on,
 * so the synth's clock is the number of frames written. Each part gets a MIDI channel, kept in a
 * list parallel to the score's parts. A looping score is rendered past its end and the excess laid
 * over its start, while any other fades out.
 */
#include "assetBuilder/sound/fontRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fluidsynth.h>

#include "assetBuilder/core/buildError.h"

namespace fivefold {

namespace fs = std::filesystem;

namespace {

/// Seconds that a looping score renders past its end, for reverb and releases to fade into its start.
constexpr double loopTail = 4;

struct Event {
    std::size_t frame;
    bool on;  ///< Note-offs sort before note-ons of the same frame, so a repeated key sounds again.
    int channel;
    int key;
    int velocity;

    bool operator<(const Event& other) const { return frame != other.frame ? frame < other.frame : on < other.on; }
};

// Beats to seconds to the nearest frame: beat 3 at tempo 120 is 1.5 seconds, or 1.5 * sampleRate
// frames.
std::size_t frameOf(double beats, double tempo) {
    return std::size_t(std::llround(beats * 60 / tempo * sampleRate));
}

/// Channel 9 is the percussion kit; melodic parts take the others in order.
std::vector<Event> eventsOf(const Score& score, std::vector<int>& channels) {
    std::vector<Event> events;
    int next = 0;
    for (const Part& part : score.parts) {
        // Steps over the percussion channel, so melodic parts get 0 to 8 and then 10 to 15. That
        // makes 15; the next one would get 16 and is refused below.
        if (!part.drums && next == 9) ++next;
        const int channel = part.drums ? 9 : next++;
        if (channel > 15) throw BuildError(score.file + ": more than 15 melodic parts");
        channels.push_back(channel);
        for (const Note& note : part.notes) {
            // Never 0, because MIDI takes a note-on with velocity 0 for a note-off.
            const int velocity = std::clamp(part.velocity + note.accent, 1, 127);
            const std::size_t on = frameOf(note.start, score.tempo);
            // A note ends a hair early so that a repeated key is struck again, not held.
            const std::size_t off = std::max(on + 1, frameOf(note.start + note.length, score.tempo) - 40);
            events.push_back({on, true, channel, note.key, velocity});
            events.push_back({off, false, channel, note.key, 0});
        }
    }
    // Stable, so events that compare equal keep the order of the parts and their notes.
    std::stable_sort(events.begin(), events.end());
    return events;
}

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

// The settings go in before the synth is created, since it reads them then. The caller keeps
// ownership of `settings`, which must outlive the synth returned.
Synth makeSynth(fluid_settings_t* settings, const fs::path& soundFont) {
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    Synth synth(new_fluid_synth(settings), &delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        throw BuildError(soundFont.string() + ": the sound font cannot be loaded");
    }
    return synth;
}

void setUp(fluid_synth_t* synth, const Score& score, const std::vector<int>& channels) {
    for (std::size_t i = 0; i < score.parts.size(); ++i) {
        const Part& part = score.parts[i];
        const int channel = channels[i];
        if (!part.drums) fluid_synth_program_change(synth, channel, part.program);
        // Standard MIDI controllers: 7 is volume, 10 is pan, 91 is the reverb send.
        fluid_synth_cc(synth, channel, 7, part.volume);
        fluid_synth_cc(synth, channel, 10, part.pan);
        fluid_synth_cc(synth, channel, 91, part.reverb);
        fluid_synth_cc(synth, channel, 93, 0);  // No chorus: it smears the bass.
    }
}

// Renders the frames from `from` up to but not including `to`, and moves the synth on by as many.
// Both channels go into one interleaved buffer: left starts at offset 0, right at 1, each in steps
// of 2. An empty span returns early, which is usual when several events share a frame.
void play(fluid_synth_t* synth, Sound& sound, std::size_t from, std::size_t to) {
    if (to <= from) return;
    float* start = sound.samples.data() + from * 2;
    fluid_synth_write_float(synth, int(to - from), start, 0, 2, start, 1, 2);
}

/// Lays everything past `length` frames back over the start and cuts it there.
void wrap(Sound& sound, std::size_t length) {
    // With a length of 3 frames, samples 6 and 7 are added to 0 and 1. The modulus is even, so
    // left stays with left; an excess longer than the loop goes round more than once.
    for (std::size_t i = length * 2; i < sound.samples.size(); ++i) sound.samples[i % (length * 2)] += sound.samples[i];
    sound.resize(length);
}

}  // namespace

// The first path that exists wins, so the order of the list is the preference.
std::optional<fs::path> findSoundFont() {
    for (const char* candidate : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                  "/usr/share/soundfonts/default.sf2"}) {
        if (fs::exists(candidate)) return fs::path(candidate);
    }
    return std::nullopt;
}

Sound renderScore(const Score& score, const fs::path& soundFont) {
    std::vector<int> channels;
    const std::vector<Event> events = eventsOf(score, channels);
    // Declared before the synth so that it is destroyed after it, as FluidSynth requires.
    Settings settings(new_fluid_settings(), &delete_fluid_settings);
    Synth synth = makeSynth(settings.get(), soundFont);
    setUp(synth.get(), score, channels);

    const std::size_t length = frameOf(score.beats, score.tempo);
    Sound sound;
    // A looping score ignores its own tail and takes loopTail. 8 beats at tempo 120 with a tail of
    // 1.5 make 5.5 seconds.
    sound.resize(length + std::size_t((score.loop ? loopTail : score.tail) * sampleRate));
    std::size_t at = 0;
    for (const Event& event : events) {
        // Events past the buffer are held to its end, so play never writes beyond the samples.
        const std::size_t frame = std::min(event.frame, sound.frames());
        // The audio before the event is written first; the note change then sounds from the
        // event's frame onwards.
        play(synth.get(), sound, at, frame);
        at = std::max(at, frame);
        if (event.on)
            fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
        else
            fluid_synth_noteoff(synth.get(), event.channel, event.key);
    }
    play(synth.get(), sound, at, sound.frames());
    if (score.loop)
        wrap(sound, length);
    else
        fadeOut(sound, std::min(score.tail, 1.5));
    return sound;
}

}  // namespace fivefold
