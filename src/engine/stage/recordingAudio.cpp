/*
 * Wraps each loaded sound together with its file name, so that playing it can note the name before
 * the inner sound goes on to the wrapped port.
 */
#include "engine/stage/recordingAudio.h"

#include <utility>

namespace fivefold {

namespace {

class NamedSound final : public Sound {
public:
    NamedSound(std::string file, std::shared_ptr<Sound> sound) : file(std::move(file)), sound(std::move(sound)) {}
    std::string file;
    std::shared_ptr<Sound> sound;
};

}  // namespace

std::shared_ptr<Sound> RecordingAudio::load(std::string_view file) {
    auto sound = audio_.load(file);
    if (!sound) {
        if (missing_) missing_(file);
        return nullptr;
    }
    return std::make_shared<NamedSound>(std::string(file), std::move(sound));
}

std::optional<Audio::Channel> RecordingAudio::play(const std::shared_ptr<Sound>& sound, int loops) {
    const auto* named = dynamic_cast<const NamedSound*>(sound.get());
    // Null, or a sound that load() did not make, passes through without being noted.
    if (!named) return audio_.play(sound, loops);
    // Noted before the outcome is known, so a sound that finds no free channel is listed too.
    played_.push_back(named->file);
    return audio_.play(named->sound, loops);
}

std::vector<std::string> RecordingAudio::takePlayed() {
    return std::exchange(played_, {});
}

}  // namespace fivefold
