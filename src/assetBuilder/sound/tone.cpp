/*
 * Synthesises one tone sample by sample and mixes it into a sound. Each sample takes its pitch
 * from the glide and vibrato, then passes through the wave, the optional low-pass filter, the
 * envelope and the pan. Phase, filter and noise state carry over from sample to sample, so the
 * samples must be made in order.
 */
#include "assetBuilder/sound/tone.h"

#include <cmath>
#include <numbers>

namespace fivefold {

namespace {

constexpr double tau = 2 * std::numbers::pi;

double waveAt(Wave wave, double phase, std::uint64_t& noise) {
    switch (wave) {
        case Wave::sine: return std::sin(tau * phase);
        case Wave::triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::square: return phase < 0.5 ? 0.7 : -0.7;
        case Wave::saw: return 0.8 * (2 * phase - 1);
        case Wave::noise:
            noise ^= noise << 13, noise ^= noise >> 7, noise ^= noise << 17;  // xorshift64
            // The top 53 bits over 2^52 give 0 to just under 2, shifted to run from -1 to just
            // under 1.
            return double(noise >> 11) / double(1ull << 52) - 1;
    }
    return 0;
}

/// Rises over the attack, stays over the hold, then falls away on a curve that sounds like a struck thing.
double envelopeAt(const Tone& tone, double t) {
    // The strict comparison skips an attack of 0 before it can divide. Halfway through the decay
    // the level is 0.5 * 0.5 = 0.25.
    if (t < tone.attack) return t / tone.attack;
    t -= tone.attack;
    if (t < tone.hold) return 1;
    const double left = 1 - (t - tone.hold) / tone.decay;
    return left > 0 ? left * left : 0;
}

// Moves by equal ratios, as pitch is heard: halfway from 440 to 880 lies about 622. `from` must
// not be 0.
double glide(double from, double to, double share) {
    return from * std::pow(to / from, share);
}

}  // namespace

void addTone(Sound& sound, const Tone& tone) {
    const auto first = std::size_t(std::llround(tone.start * sampleRate));
    const auto count = std::size_t(std::llround(tone.seconds() * sampleRate));
    if (sound.frames() < first + count) sound.resize(first + count);
    const double right = tone.pan / 127.0, left = 1 - right;
    // Xorshift would stay at 0 forever, so the lowest bit is set; seeds 2 and 3 therefore sound
    // the same.
    std::uint64_t noise = tone.seed | 1;
    double phase = 0, low1 = 0, low2 = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate, share = double(i) / double(count);
        double hz = glide(tone.fromHz, tone.toHz, share);
        if (tone.vibratoHz > 0) hz *= std::pow(2.0, tone.vibratoSemitones * std::sin(tau * tone.vibratoHz * t) / 12);
        // Adding up the phase keeps the wave unbroken while the pitch changes.
        phase = std::fmod(phase + hz / sampleRate, 1.0);
        double value = waveAt(tone.wave, phase, noise);
        if (tone.fromCutoff > 0) {
            // Two one-pole stages: a gentle slope that darkens the wave without ringing.
            const double cutoff = std::min(glide(tone.fromCutoff, tone.toCutoff, share), 0.45 * sampleRate);
            const double k = 1 - std::exp(-tau * cutoff / sampleRate);
            low1 += k * (value - low1);
            low2 += k * (low1 - low2);
            value = low2;
        }
        const double out = value * envelopeAt(tone, t) * tone.gain;
        // At pan 64 each side gets about 0.7 of the tone, at either extreme one side gets 1.4.
        sound.samples[(first + i) * 2] += float(out * left * 1.4);
        sound.samples[(first + i) * 2 + 1] += float(out * right * 1.4);
    }
}

}  // namespace fivefold
