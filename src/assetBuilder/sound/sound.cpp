/*
 * Fades a sound in place, counting back from its last frame, which gets gain 0; a fade longer than
 * the sound covers all of it.
 */
#include "assetBuilder/sound/sound.h"

#include <algorithm>

namespace fivefold {

void fadeOut(Sound& sound, double seconds) {
    const std::size_t frames = sound.frames();
    const std::size_t fade = std::min(frames, std::size_t(seconds * sampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = float(i) / float(fade);
        sound.samples[(frames - 1 - i) * 2] *= gain;
        sound.samples[(frames - 1 - i) * 2 + 1] *= gain;
    }
}

}  // namespace fivefold
