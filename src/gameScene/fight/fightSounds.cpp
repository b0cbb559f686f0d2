/*
 * Plays a battle sound by name, from the extras loaded here first and otherwise from the game's
 * own set.
 */
#include "gameScene/fight/fightSounds.h"

#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

void FightSounds::load(std::string_view name, std::string_view file) {
    if (extras_.contains(name)) return;
    extras_.emplace(std::string(name), audio_.load(downloaded(file)));
}

void FightSounds::play(std::string_view name) {
    const auto extra = extras_.find(name);
    if (extra == extras_.end()) return game_.soundPlay(name);
    // A loaded extra whose sound is null stays silent; it does not fall back to the game's set.
    if (game_.audioSet.sound && extra->second) audio_.play(extra->second, 0);
}

void FightSounds::playAlone(std::string_view name) {
    const auto extra = extras_.find(name);
    if (extra == extras_.end() || !extra->second || !game_.audioSet.sound) return;
    if (alone_) audio_.stop(*alone_);
    alone_ = audio_.play(extra->second, 0);
}

}  // namespace fivefold
