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
    if (game_.audioSet.sound && extra->second) audio_.play(extra->second, 0);
}

}  // namespace fivefold
