#include "assetBuilder/sound/sound.h"

#include <algorithm>

namespace fivefold {

void mixInto(Sound& sound, const Sound& other, std::size_t at) {
    sound.resize(std::max(sound.frames(), at + other.frames()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) sound.samples[at * 2 + i] += other.samples[i];
}

}  // namespace fivefold
