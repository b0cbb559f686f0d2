#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/audio.h"

namespace fivefold {

/// The battle's sounds and music by name ("normalAttack", "music3"), loaded when the screen is built. Sounds play
/// while the sound switch is on and music while the music switch is on; one piece of music plays at a time.
class FightSounds {
public:
    struct Switches {
        bool sound = true;
        bool music = true;
    };

    FightSounds(Audio& audio, Switches switches) : audio_(audio), switches_(switches) {}

    /// Loads the battle set: the hits, the opening, the cut-in, the level-up and music1 to music10.
    void loadBattleSet();
    /// Loads one more sound under `name` from "appDownload/" + file.
    void load(std::string_view name, std::string_view file);

    void play(std::string_view name);
    /// In place of the music playing now; `loops` Audio::forever for ever. A name the set lacks changes nothing.
    void playMusic(std::string_view name, int loops = Audio::forever);
    void stopAll();
    void pauseAll() { audio_.pauseAll(); }
    void resumeAll() { audio_.resumeAll(); }

private:
    Audio& audio_;
    Switches switches_;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> sounds_;
    std::optional<Audio::Channel> music_;
};

}  // namespace fivefold
