#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/audio.h"
#include "gameScene/shared/gameSounds.h"

namespace fivefold {

/// The battle's sounds: the game's battle set ("normalAttack", "music3"), and the few the stage names beyond it
/// (a skill's or a story line's sound), loaded as they are first met. Both follow the game's audio switches.
class FightSounds {
public:
    FightSounds(GameSounds& game, Audio& audio) : game_(game), audio_(audio) {}

    /// Swaps the game's set for the battle set.
    void loadBattleSet() { game_.setMusic(SoundSet::battle); }
    /// Loads one more sound under `name` from "appDownload/" + file; a name the set holds keeps its sound.
    void load(std::string_view name, std::string_view file);

    void play(std::string_view name);
    /// Plays a loaded sound in place of the one this played before, if that still sounds: one at a time.
    void playAlone(std::string_view name);
    /// In place of the music playing now; `loops` Audio::forever for ever. A name the set lacks changes nothing.
    void playMusic(std::string_view name, int loops = Audio::forever) { game_.musicPlay(name, loops); }
    void stopAll() { game_.stopAll(); }
    void pauseAll() { audio_.pauseAll(); }
    void resumeAll() { audio_.resumeAll(); }

private:
    GameSounds& game_;
    Audio& audio_;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> extras_;
    std::optional<Audio::Channel> alone_;
};

}  // namespace fivefold
