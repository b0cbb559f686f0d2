#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/pvp/pvpResults.h"

namespace fivefold {

class Stage;
class Scope;

/// The picture of a score-band prize: an item's, a possession's icon or a card's figure (set 30 higher).
struct PrizePicture {
    std::string file;
    double lift = 0;
};
PrizePicture prizePicture(std::string_view item, const Catalogue& catalogue, Language language);

/// What the end page of a won duel shows beside the settlement.
struct PvpEndFacts {
    int wins = 0, losses = 0, score = 0;
    std::string mvpName;  ///< Empty when no card was the match's best.
};

/// The end page of a won duel: the prize (or its absence), the counts, the new score and the points won, the
/// play time and the best card. Built hidden as the match ends; shown when the win overlay is over; a tap on it
/// leaves.
class PvpEndPage {
public:
    PvpEndPage(Stage& stage, Group& layer, const Catalogue& catalogue, Language language, const PvpPrize& prize,
               const PvpRewards& rewards, const PvpEndFacts& facts);

    void reveal(Scope& scope, std::function<void()> leave);
    bool shown() const { return group_->alpha > 0; }

    Handle<Picture> background() const { return bg_; }
    Handle<Picture> prize() const { return prize_; }
    Handle<Picture> noPrize() const { return noPrize_; }
    Handle<Text> counts() const { return counts_; }
    Handle<Text> score() const { return score_; }
    Handle<Text> plusScore() const { return plus_; }
    Handle<Text> time() const { return time_; }

private:
    Stage& stage_;
    Handle<Group> group_, result_;
    Handle<Picture> bg_, prize_, noPrize_;
    Handle<Text> counts_, score_, plus_, time_;
    std::function<void()> leave_;
};

}  // namespace fivefold
