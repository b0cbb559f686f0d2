#include "gameScene/fight/fightSounds.h"

#include <fmt/core.h>

#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

void FightSounds::loadBattleSet() {
    load("normalAttack", "audio/hit.wav");
    load("critAttack", "audio/crit.wav");
    load("avoidAttack", "audio/avoid.wav");
    for (const char* name : {"cutinaudio", "openaudio", "openteamaudio", "select", "levelup"})
        load(name, fmt::format("audio/{}.wav", name));
    for (int n = 1; n <= 10; ++n) load(fmt::format("music{}", n), fmt::format("audio/music{}.wav", n));
}

void FightSounds::load(std::string_view name, std::string_view file) {
    if (sounds_.contains(name)) return;
    sounds_.emplace(std::string(name), audio_.load(downloaded(file)));
}

void FightSounds::play(std::string_view name) {
    if (!switches_.sound) return;
    if (const auto found = sounds_.find(name); found != sounds_.end()) audio_.play(found->second, 0);
}

void FightSounds::playMusic(std::string_view name, int loops) {
    if (!switches_.music) return;
    const auto found = sounds_.find(name);
    if (found == sounds_.end() || !found->second) return;
    if (music_) audio_.stop(*music_);
    music_ = audio_.play(found->second, loops);
}

void FightSounds::stopAll() {
    audio_.stopAll();
    music_.reset();
}

}  // namespace fivefold
