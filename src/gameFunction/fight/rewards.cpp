/*
 * Works out and books what a battle yields. The slot theMvp finds feeds giveCardExperience, the
 * grade from bcGrade can scale the amount in rollDrop, and credit adds an item to the player's
 * stock or lists.
 */
#include "gameFunction/fight/rewards.h"

#include <cmath>

#include "gameFunction/fight/battle.h"
#include "gameFunction/player/levels.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/ownedLists.h"

namespace fivefold {

double bcGrade(double gauge, const GameSet& gameSet) {
    const double share = gauge / gameSet.bcBase;
    // Each bound belongs to the higher grade: a share of exactly 0.5 gives 1.4.
    if (share < 0.2) return 1;
    if (share < 0.5) return 1.2;
    if (share < 0.7) return 1.4;
    return 1.7;
}

std::optional<int> theMvp(const std::vector<Fighter>& team, const GameSet& g) {
    std::optional<int> best;
    double bestScore = 0;
    for (int slot = 0; slot < static_cast<int>(team.size()); ++slot) {
        const Fighter& f = team[static_cast<std::size_t>(slot)];
        if (!f.filled()) continue;
        const double score =
            (f.totalDamage * g.mvpDamageTime + f.totalHurt * g.mvpHurtTime + f.totalHeal * g.mvpHealTime) *
            f.showTicks * g.mvpShowTime;
        // Strictly greater, so a tie keeps the lower slot, and a team without a positive score has
        // no MVP. The factors multiply, so a fighter with no showTicks scores 0.
        if (score > bestScore) {
            bestScore = score;
            best = slot;
        }
    }
    return best;
}

bool cardGainsExperience(OwnedCard& card, double gain, const GameSet& gameSet) {
    double pool = card.expValue + gain;
    double need = card.maxExp;
    bool levelUp = false;
    // One gain can pay for several levels: with a pool of 250 and needs of 100 and then 120, the
    // card rises twice and keeps 30. At maxLv the need is still taken from the pool but the level
    // stays. A need of 0 ends the loop, which could otherwise run forever.
    while (need > 0 && pool >= need) {
        pool -= need;
        if (card.lv + 1 <= card.maxLv) {
            ++card.lv;
            levelUp = true;
        }
        need = cardExpCalculus(card.racetype, card.lv, gameSet).need;
    }
    card.expValue = pool;
    card.maxExp = static_cast<int>(need);
    card.nextLvExp = need - pool;
    return levelUp;
}

std::vector<CardGain> giveCardExperience(Player& player, const std::vector<Fighter>& team, double exp,
                                         std::optional<int> mvp, const Catalogue&, const GameSet& gameSet) {
    std::vector<CardGain> gains;
    const std::string mvpId = mvp ? team[static_cast<std::size_t>(*mvp)].id : "";
    for (int slot = 0; slot < static_cast<int>(team.size()); ++slot) {
        const Fighter& f = team[static_cast<std::size_t>(slot)];
        if (!f.filled()) continue;
        // Two copies of the MVP's card both get its share.
        const double gain = exp * gameSet.cardExpTimes * (f.id == mvpId ? gameSet.mvpExpTimes : 1);
        const auto at = findCards(player, f.posId);
        // A fighter whose posId matches no owned card gets no entry, so gains can be shorter than
        // the team and each entry carries its slot.
        if (!at) continue;
        gains.push_back({slot, gain, cardGainsExperience(player.myCards[*at], gain, gameSet)});
    }
    return gains;
}

void credit(Player& player, std::string_view id, int amount, const Catalogue& catalogue, const GameSet& gameSet) {
    // The three material ids are tested before the prefixes, because they also start with "m" and
    // would otherwise go to newStuff.
    if (id == "mat1") {
        player.mat1 += amount;
        player.mat1Cal.all += amount;
    } else if (id == "mat2") {
        player.mat2 += amount;
        player.mat2Cal.all += amount;
    } else if (id == "mat3") {
        player.mat3 += amount;
        player.mat3Cal.mat3 += amount;
    } else {
        for (int i = 0; i < amount; ++i) {
            if (id.starts_with("cs")) {
                newCsp(player, id, catalogue);
            } else if (id.starts_with("m")) {
                newStuff(player, id, catalogue);
            } else {
                newCards(player, id, catalogue, gameSet);
            }
        }
    }
}

std::optional<Drop> rollDrop(Drop drop, double goldpm, double grade, Random& random) {
    // A draw equal to the chance still drops.
    if (random.between(0, 100) > drop.chance) return std::nullopt;
    const int drawn = random.between(drop.amount, drop.maxamount);
    // Rounded once, after all factors: 3 drawn at goldpm 1.5 and grade 1.4 is 6.3, which becomes
    // 7. The grade counts only when switchOn is 1.
    drop.amount = static_cast<int>(roundUp(drawn * goldpm * (drop.switchOn == 1 ? grade : 1)));
    return drop;
}

std::string playTimeText(int seconds) {
    // Minutes do not roll over into hours: 3725 seconds read 62:05.
    const int minutes = seconds / 60;
    const int rest = seconds - minutes * 60;
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(minutes) + ":" + twoDigits(rest);
}

}  // namespace fivefold
