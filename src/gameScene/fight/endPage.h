#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "engine/stage/stage.h"
#include "gameAnimSet/fighter/fighterAnimSets.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/fight/fighter.h"
#include "gameFunction/fight/stageResults.h"
#include "gameScene/fight/fightSounds.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

/// What the end page shows beside the settled rewards: the player's level and stamina before and after, and each
/// filled slot's card as it stands now.
struct EndPageFacts {
    int oldLevel = 1, newLevel = 1, oldStamina = 0, newStamina = 0;
    double gaugeShare = 0;  ///< The player's BC share at the end, 0 to 1.
    struct Card {
        int slot = 0;
        int level = 1;
        double exp = 0, maxExp = 1;
        bool levelUp = false;
    };
    std::vector<Card> cards;
    std::array<std::string, 3> bonuses;  ///< The stage's three bonus ids.
    std::string background;
    bool teaching = false;
    /// A won card's row shows its number at once and stands 500 ms before what follows (the raid's boss card).
    bool pauseAfterCard = false;
    /// The raid's pace after the bonuses: the prize group sets off 300 ms after them, the MVP badge shows at half
    /// as the MVP's group sets off, and the player's level is looked at once that group stands.
    bool raidPace = false;
    /// A duel's result panel in place of the three bonuses: its one prize, the counts and the score. A duel has no
    /// experience row; its rewards come as `mapDrops`.
    struct Duel {
        std::string prize;  ///< The prize's picture, `prizeRaise` higher.
        double prizeRaise = 0;
        bool prizeWon = false;
        std::string winLose, score, plus;  ///< "7 / 3", the score before the gain, " + 4".
    };
    std::optional<Duel> duel;
};

/// The picture of a reward id: an item, a possession's icon or a card's face, and how far it stands up.
struct RewardPicture {
    std::string file;
    double raise = 0;
    double scale = 1;
};
RewardPicture rewardPicture(std::string_view id, const Catalogue& catalogue);

/// The end page of a won stage. It only reveals what the settlement decided: the grade, the rows counting up, the
/// bonuses, the MVP and the cards' levels, then the level-up view. A tap during the reveal shows everything at once;
/// a tap after it leaves, once.
class EndPage {
public:
    EndPage(Stage& stage, SheetShelf& shelf, const FighterAnimSets& sets, const Catalogue& catalogue,
            const BitmapText& fonts, FightSounds& sounds, std::function<void()> leave)
        : stage_(stage),
          shelf_(shelf),
          sets_(sets),
          catalogue_(catalogue),
          fonts_(fonts),
          sounds_(sounds),
          leave_(std::move(leave)) {}

    /// Decodes the page's pictures ahead, while the battle loads, so that building it at the end takes no frame.
    void prepare(const std::vector<Fighter>& team);
    void build(Group& layer, const std::vector<Fighter>& team, const EndPageFacts& facts);
    void reveal(const StageRewards& rewards, const std::vector<Fighter>& team);

    bool revealing() const { return revealing_; }
    bool shown() const { return page_ && page_->alpha > 0; }
    /// The page's touch target: a tap skips the reveal, the next one leaves.
    Handle<Picture> backdrop() const { return backdrop_; }
    /// A duel's panel: its prize or the picture of none, the counts, the score and the points won.
    Handle<Picture> prize() const { return prize_[0]; }
    Handle<Picture> noPrize() const { return noPrize_[0]; }
    Handle<BitmapString> winLose() const { return winLose_; }
    Handle<BitmapString> score() const { return score_; }
    Handle<BitmapString> plusScore() const { return plus_; }
    bool levelUpOpen() const { return levelUpOpen_; }

private:
    struct Row {
        std::string icon;
        double scale = 1, raise = 0;
        int value = 0;
        bool experience = false;
    };
    void buildLevelUp(const EndPageFacts& facts);
    void buildBonuses(const EndPageFacts& facts);
    void buildDuelResult(const EndPageFacts::Duel& duel);
    void revealGrade();
    void showFactors();  ///< The grade's factors with their labels.
    void revealRow(std::size_t row);
    void countRow(std::size_t row, int step, const Handle<BitmapString>& number);
    void results();
    void mvpShow();
    void cardsShow();
    void levelUp();
    void skip();
    void onTap();
    Handle<Group> drawRow(std::size_t row);

    Stage& stage_;
    SheetShelf& shelf_;
    const FighterAnimSets& sets_;
    const Catalogue& catalogue_;
    const BitmapText& fonts_;
    FightSounds& sounds_;
    std::function<void()> leave_;
    Scope reveal_;  ///< The reveal's steps, cancelled by a skip.
    Scope scope_;
    EndPageFacts facts_;
    StageRewards rewards_;
    std::vector<Row> rows_;
    std::vector<Handle<Group>> rowObjects_;
    Handle<Group> page_, prizes_, mvpGroup_, levelView_, cardZone_;
    Handle<Picture> backdrop_, bc_, title_, resultTitle_, light_, mvp_;
    std::array<Handle<Picture>, 3> medals_, prize_, noPrize_;
    std::array<Handle<Picture>, 4> words_;
    Handle<BitmapString> expFactor_, soulFactor_, time_, winLose_, score_, plus_;
    Handle<Picture> expLabel_, soulLabel_;  ///< What each factor raises; a duel's one factor has none.
    Handle<Sprite> mvpSprite_;
    Handle<DisplayObject> wing_, lvTitle_, lvFrame_;
    struct CardMarks {
        Handle<Picture> exp, up;
        Handle<BitmapString> level, value;
    };
    std::vector<CardMarks> cards_;
    std::vector<std::shared_ptr<const void>> prepared_;  ///< Pictures and sheets, held for build().
    bool revealing_ = false, levelUpOpen_ = false, shownAll_ = false, left_ = false, levelChecked_ = false;
    bool tapsOpen_ = false, levelUpClosable_ = false;
};

}  // namespace fivefold
