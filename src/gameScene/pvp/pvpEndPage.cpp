#include "gameScene/pvp/pvpEndPage.h"

namespace fivefold {

PrizePicture prizePicture(std::string_view item, const Catalogue& catalogue, Language language) {
    if (item.starts_with("m")) return {"boxmenu/stuff/" + std::string(item) + ".png"};
    if (item.starts_with("cs")) {
        const auto possession = catalogue.getCsp(item, language);
        return {"boxmenu/csp/" + (possession ? possession->icon : std::string(item)) + ".png"};
    }
    return {"getpeople/" + std::string(item) + ".png", 30};
}

DuelSetup::Win pvpWinPage(const PvpRewards& rewards, const PvpRecord& record, const PvpPrize& prize,
                          const Catalogue& catalogue, Language language) {
    DuelSetup::Win win;
    win.rewards.grade = rewards.grade;
    win.rewards.mvp = rewards.mvp;
    win.rewards.mapDrops = rewards.drops;  // Drawn by their kind: an item, a possession or a card.
    win.rewards.playTime = rewards.playTime.empty() ? "00:00" : rewards.playTime;
    const PrizePicture picture = prizePicture(prize.item, catalogue, language);
    win.facts.duel = EndPageFacts::Duel{
        .prize = picture.file,
        .prizeRaise = picture.lift,
        .prizeWon = rewards.prizeWon,
        .winLose = std::to_string(record.win.value_or(0)) + " / " + std::to_string(record.lose.value_or(0)),
        .score = std::to_string(rewards.scoreBefore),
        .plus = " + " + std::to_string(rewards.scoreChange),
    };
    return win;
}

}  // namespace fivefold
