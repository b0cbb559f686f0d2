#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/audio.h"
#include "gameFunction/datahandle/savedFiles.h"

namespace fivefold {

enum class SoundSet { menu, battle };

/// The sound table: one set of sounds at a time, and the two ways every screen plays them, each gated by its
/// audio switch. A key the current set lacks plays nothing.
class GameSounds {
public:
    explicit GameSounds(Audio& audio) : audio_(audio) {}

    /// Stops all audio, releases the current set and loads `set`.
    void setMusic(SoundSet set);
    void disposeMusic();
    /// An effect on a free channel; several may sound at once.
    void soundPlay(std::string_view key, int loops = 0);
    /// One music at a time: stops the previous one first.
    void musicPlay(std::string_view key, int loops = Audio::forever);
    /// Music that no set holds, such as the front page's shipped tune.
    void musicPlayFile(std::string_view file, int loops = Audio::forever);
    /// Decodes such music ahead, so that musicPlayFile of the same file starts it without reading it again.
    void prepareMusicFile(std::string_view file);
    /// Stops and releases the music of musicPlayFile.
    void releaseMusicFile();
    void buttonAudio() { soundPlay("buttonAudio"); }
    void stopAll();

    AudioSet audioSet;

private:
    void playMusic(const std::shared_ptr<Sound>& sound, int loops);

    Audio& audio_;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> sounds_;
    std::shared_ptr<Sound> looseMusic_;
    std::string looseFile_;
    std::optional<Audio::Channel> musicChannel_;
    std::optional<Audio::Channel> soundChannel_;
};

}  // namespace fivefold
