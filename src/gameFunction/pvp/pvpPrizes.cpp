/*
 * Maps a PvP score to one of nine bands, draws a match prize from that band's list, and supplies
 * the titles and texts that describe the bands to the player. The prize lists, titles and texts
 * are parallel tables, all indexed by band minus one. `completePvpRecord` fills in missing figures
 * beforehand; the draw itself also copes with missing ones by reading them as 0.
 */
#include "gameFunction/pvp/pvpPrizes.h"

#include <algorithm>
#include <array>

namespace fivefold {

namespace {

/// Upper score of bands 1 to 8; band 9 is everything above.
constexpr std::array bandTops{50, 150, 250, 500, 700, 900, 1200, 1500};

// Row k - 1 belongs to band k. Every row needs at least one entry, since the draw picks from 1 to
// the row's size. The figure beside an id is no weight: each entry of a row is equally likely, so
// one of the 20 entries in band 9 comes up once in 20 draws on average, whatever its figure.
// Listing an id twice would double its chance.
const std::array<std::vector<PvpPrize>, scoreRewardTiers> bandPrizes{{
    {{"mat15", 90}},
    {{"mat16", 90}, {"mat20", 90}, {"mat24", 90}},
    {{"mat17", 90}, {"mat21", 90}, {"mat25", 90}, {"csp4", 70}, {"csp5", 70}, {"csp6", 70}},
    {{"mat18", 80},
     {"mat22", 80},
     {"mat26", 80},
     {"csp4", 70},
     {"csp5", 70},
     {"csp6", 70},
     {"csp8", 70},
     {"csp10", 70}},
    {{"mat19", 80},
     {"mat23", 80},
     {"mat27", 80},
     {"csp4", 70},
     {"csp5", 70},
     {"csp6", 70},
     {"csp8", 70},
     {"csp10", 70}},
    {{"mat28", 70},
     {"mat19", 70},
     {"mat23", 70},
     {"mat27", 70},
     {"csp4", 70},
     {"csp5", 70},
     {"csp6", 70},
     {"csp8", 70},
     {"csp10", 70},
     {"csp21", 10},
     {"csp22", 10},
     {"csp23", 10},
     {"csp24", 10},
     {"csp25", 10}},
    {{"mat28", 70},
     {"mat19", 70},
     {"mat23", 70},
     {"mat27", 70},
     {"csp21", 10},
     {"csp22", 10},
     {"csp23", 10},
     {"csp24", 10},
     {"csp25", 10},
     {"csp26", 5},
     {"csp27", 5}},
    {{"mat28", 70},
     {"mat29", 50},
     {"mat30", 50},
     {"mat19", 70},
     {"mat23", 70},
     {"mat27", 70},
     {"csp21", 10},
     {"csp22", 10},
     {"csp23", 10},
     {"csp24", 10},
     {"csp25", 10},
     {"csp26", 5},
     {"csp27", 5},
     {"csp28", 5},
     {"csp29", 5}},
    {{"mat28", 40}, {"mat29", 50}, {"mat30", 50}, {"mat31", 50}, {"mat19", 80}, {"mat23", 80}, {"mat27", 80},
     {"csp21", 10}, {"csp22", 10}, {"csp23", 10}, {"csp24", 10}, {"csp25", 10}, {"csp26", 5},  {"csp27", 5},
     {"csp28", 5},  {"csp29", 5},  {"csp30", 5},  {"c21", 2},    {"c81", 2},    {"c51", 2}},
}};

// Neighbouring titles share an edge number, and `scoreBand` puts a score on the edge in the lower
// band: 150 belongs to "50~150", 151 to "150~250". The numbers repeat `bandTops` by hand, so both
// must change together.
constexpr std::array<std::string_view, scoreRewardTiers> tierTitles{
    "0~50", "50~150", "150~250", "250~500", "500~700", "700~900", "900~1200", "1200~1500", ">1500",
};

// Written by hand to match `bandPrizes` row by row; a change to a prize list does not reach these
// texts or those of the other languages. Adjacent literals join into one tier, so the comma after
// a tier's last piece matters: without it two tiers would merge, the later ones would move down by
// one and the last would be empty.
constexpr std::array<std::string_view, scoreRewardTiers> traditionalTexts{
    "[靈魂殘渣]",
    "[初級劍靈,初級盾靈,初級魔靈]",
    "[中級劍靈,中級盾靈,中級魔靈,力量憑依I,回復憑依I,敏捷憑依I]",
    "[高級劍靈,高級盾靈,高級魔靈,力量憑依I,回復憑依I,敏捷憑依I,生命憑依I,吸血憑依I]",
    "[超級劍靈,超級盾靈,超級魔靈,力量憑依I,回復憑依I,敏捷憑依I,生命憑依I,吸血憑依I]",
    "[力量精華,超級劍靈,超級盾靈,超級魔靈,力量憑依I,回復憑依I,敏捷憑依I,生命憑依I,吸血憑依I,力量憑依II,回復憑依II,"
    "敏捷憑依II,生命憑依II,吸血憑依II]",
    "[力量精華,敏捷精華,超級劍靈,超級盾靈,超級魔靈,力量憑依II,回復憑依II,敏捷憑依II,生命憑依II,吸血憑依II,力量憑依III,"
    "回復憑依III]",
    "[力量精華,敏捷精華,體力精華,超級劍靈,超級盾靈,超級魔靈,力量憑依II,回復憑依II,敏捷憑依II,生命憑依II,吸血憑依II,"
    "力量憑依III,回復憑依III,敏捷憑依III,生命憑依III]",
    "[力量精華,敏捷精華,體力精華,突破結晶,超級劍靈,超級盾靈,超級魔靈,力量憑依II,回復憑依II,敏捷憑依II,生命憑依II,"
    "吸血憑依II,力量憑依III,回復憑依III,敏捷憑依III,生命憑依III,吸血憑依III,提爾維尼王:諾拉,反叛軍領主:法頓,夜軍領率:"
    "納圖]",
};

constexpr std::array<std::string_view, scoreRewardTiers> simplifiedTexts{
    "[灵魂残渣]",
    "[初级剑灵,初级盾灵,初级魔灵]",
    "[中级剑灵,中级盾灵,中级魔灵,力量凭依I,回复凭依I,敏捷凭依I]",
    "[高级剑灵,高级盾灵,高级魔灵,力量凭依I,回复凭依I,敏捷凭依I,生命凭依I,吸血凭依I]",
    "[超级剑灵,超级盾灵,超级魔灵,力量凭依I,回复凭依I,敏捷凭依I,生命凭依I,吸血凭依I]",
    "[力量精华,超级剑灵,超级盾灵,超级魔灵,力量凭依I,回复凭依I,敏捷凭依I,生命凭依I,吸血凭依I,力量凭依II,回复凭依II,"
    "敏捷凭依II,生命凭依II,吸血凭依II]",
    "[力量精华,敏捷精华,超级剑灵,超级盾灵,超级魔灵,力量凭依II,回复凭依II,敏捷凭依II,生命凭依II,吸血凭依II,力量凭依III,"
    "回复凭依III]",
    "[力量精华,敏捷精华,体力精华,超级剑灵,超级盾灵,超级魔灵,力量凭依II,回复凭依II,敏捷凭依II,生命凭依II,吸血凭依II,"
    "力量凭依III,回复凭依III,敏捷凭依III,生命凭依III]",
    "[力量精华,敏捷精华,体力精华,突破结晶,超级剑灵,超级盾灵,超级魔灵,力量凭依II,回复凭依II,敏捷凭依II,生命凭依II,"
    "吸血凭依II,力量凭依III,回复凭依III,敏捷凭依III,生命凭依III,吸血凭依III,提尔维尼王:诺拉,反叛军领主:法顿,夜军领率:"
    "纳图]",
};

// Long texts are split in the middle of names, so the space at the end of a piece is part of the
// name: "possession " and "I" join as "possession I".
constexpr std::array<std::string_view, scoreRewardTiers> englishTexts{
    "[Scraps of Soul]",
    "[Primary Blade Soul,Primary Shield Soul,Primary Ghost Soul]",
    "[Intermediate Blade Soul,Intermediate Shield Soul,Intermediate Ghost Soul,Power possession I,Recover possession "
    "I,Agility possession I]",
    "[Advanced Blade Soul,Advanced Shield Soul,Advanced Ghost Soul,Power possession I,Recover possession I,Agility "
    "possession I,HP possession I,HP stealing possession I]",
    "[Super Blade Soul,Super Shield Soul,Super Ghost Soul,Power possession I,Recover possession I,Agility possession "
    "I,HP possession I,HP stealing possession I]",
    "[Power essence,Super Blade Soul,Super Shield Soul,Super Ghost Soul,Power possession I,Recover possession "
    "I,Agility possession I,HP possession I,HP stealing possession I,Power possession II,Recover possession II,Agility "
    "possession II,HP possession II,HP stealing possession II]",
    "[Power essence,Dexterity essence,Super Blade Soul,Super Shield Soul,Super Ghost Soul,Power possession II,Recover "
    "possession II,Agility possession II,HP possession II,HP stealing possession II,Power possession III,Recover "
    "possession III]",
    "[Power essence,Dexterity essence,Physical essence,Super Blade Soul,Super Shield Soul,Super Ghost Soul,Power "
    "possession II,Recover possession II,Agility possession II,HP possession II,HP stealing possession II,Power "
    "possession III,Recover possession III,Agility possession III,HP possession III]",
    "[Breaking Crystal,Power essence,Dexterity essence,Physical essence,Super Blade Soul,Super Shield Soul,Super Ghost "
    "Soul,Power possession II,Recover possession II,Agility possession II,HP possession II,HP stealing possession "
    "II,Power possession III,Recover possession III,Agility possession III,HP possession III,HP stealing possession "
    "III,King of Tirvelny:Norah,Lord of Rebellion:Fadden,Dark Lord:chars]",
};

}  // namespace

void completePvpRecord(Player& player, const GameSet& gameSet, Random& random) {
    PvpRecord& pvp = player.pvp ? *player.pvp : player.pvp.emplace();
    // The counts are filled first because the score below reads both without a check.
    if (!pvp.win) pvp.win = 0;
    if (!pvp.lose) pvp.lose = 0;
    if (!pvp.score) {
        // One rate is drawn for all wins and one for all losses, not one per match. With 10 wins
        // at 3 and 4 losses at 4 the score is 30 - 16 = 14; with 1 win at 5 and 4 losses at 3 it
        // would be -7 and becomes 0.
        const int perWin = random.between(gameSet.minPvpWin, gameSet.maxPvpWin);
        const int perLoss = random.between(gameSet.minPvpLose, gameSet.maxPvpLose);
        pvp.score = std::max(0, *pvp.win * perWin - *pvp.lose * perLoss);
    }
}

int scoreBand(int score) {
    // Counts the tops strictly below the score: 50 passes none and is band 1, 51 passes one and is
    // band 2, 1501 passes all eight and is band 9. A negative score lands in band 1.
    const auto above = std::count_if(bandTops.begin(), bandTops.end(), [score](int top) { return score > top; });
    return static_cast<int>(above) + 1;
}

PvpPrize drawPvpPrize(const PvpRecord& record, Random& random) {
    // Without a win the score is not looked at, however high it is.
    if (record.win.value_or(0) <= 0) return bandPrizes[0][0];
    // `scoreBand` stays within 1 to 9, which keeps this unchecked index inside the table. A score
    // of 200 passes 50 and 150, so it is band 3 and row 2.
    const auto& prizes = bandPrizes[static_cast<std::size_t>(scoreBand(record.score.value_or(0)) - 1)];
    // A single entry is returned without a draw, so the random sequence does not advance.
    if (prizes.size() == 1) return prizes[0];
    // The draw counts from 1 and the list from 0: for the three prizes of band 2, draws 1 to 3
    // become indexes 0 to 2.
    return prizes[static_cast<std::size_t>(random.between(1, static_cast<int>(prizes.size())) - 1)];
}

ScoreRewardTier pvpScoreRewardSet(int tier, std::optional<Language> language) {
    // A tier out of range shows the nearest one: 0 reads as tier 1, 12 as tier 9.
    const auto at = static_cast<std::size_t>(std::clamp(tier, 1, scoreRewardTiers) - 1);
    // An absent language equals neither Chinese one and so falls through to English. The views
    // returned point at literals and stay valid for the whole run.
    const auto& texts = language == Language::traditional  ? traditionalTexts
                        : language == Language::simplified ? simplifiedTexts
                                                           : englishTexts;
    return {tierTitles[at], texts[at]};
}

}  // namespace fivefold
