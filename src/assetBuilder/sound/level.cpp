#include "assetBuilder/sound/level.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace fivefold {

namespace {

constexpr double silence = -50;  // dB; blocks below this count as rests

double decibels(double power) {
    return 10 * std::log10(std::max(power, 1e-12));
}

/// The mean power of each block of `frames`.
std::vector<double> blockPowers(const Sound& sound, std::size_t frames, std::size_t step) {
    std::vector<double> powers;
    for (std::size_t at = 0; at + frames <= std::max(sound.frames(), frames); at += step) {
        double sum = 0;
        const std::size_t end = std::min(sound.frames(), at + frames);
        for (std::size_t i = at * 2; i < end * 2; ++i) sum += double(sound.samples[i]) * sound.samples[i];
        powers.push_back(sum / double(frames * 2));
    }
    return powers;
}

/// Above the knee, samples bend towards the ceiling and never reach it.
void roundPeaks(Sound& sound) {
    constexpr float knee = 0.6f;
    for (float& sample : sound.samples) {
        const float size = std::abs(sample);
        if (size <= knee) continue;
        const float over = (size - knee) / (ceiling - knee);
        sample = std::copysign(knee + (ceiling - knee) * std::tanh(over), sample);
    }
}

/// Rounding peaks off takes a little loudness away, so the gain is found again until it settles.
void fitLevel(Sound& sound, double target, const std::function<double(const Sound&)>& level) {
    for (int round = 0; round < 4; ++round) {
        const double gain = std::pow(10.0, (target - level(sound)) / 20);
        if (std::abs(gain - 1) < 0.005 && peakOf(sound) < ceiling) break;
        for (float& sample : sound.samples) sample = float(sample * gain);
        roundPeaks(sound);
    }
}

}  // namespace

double musicLevel(const Sound& sound) {
    double sum = 0;
    int counted = 0;
    for (double power : blockPowers(sound, sampleRate * 2 / 5, sampleRate / 10)) {
        if (decibels(power) < silence) continue;
        sum += power;
        ++counted;
    }
    return counted ? decibels(sum / counted) : decibels(0);
}

double effectLevel(const Sound& sound) {
    const auto powers = blockPowers(sound, sampleRate / 20, sampleRate / 200);
    return decibels(*std::max_element(powers.begin(), powers.end()));
}

double peakOf(const Sound& sound) {
    float peak = 0;
    for (float sample : sound.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void fitMusicLevel(Sound& sound, double target) {
    fitLevel(sound, target, musicLevel);
}

void fitEffectLevel(Sound& sound, double target) {
    fitLevel(sound, target, effectLevel);
}

}  // namespace fivefold
