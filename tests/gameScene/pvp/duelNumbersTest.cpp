#include <gtest/gtest.h>

#include "fight/fightFixture.h"
#include "gameScene/fight/floatingNumbers.h"

namespace fivefold {
namespace {

/// The floating numbers of one battle on a fake stage, drawn into `layer`.
struct NumbersFixture {
    explicit NumbersFixture(const NumberTiming& timing) { numbers.setTiming(timing); }

    /// The x of the newest number's text, inside its group.
    double textX() const {
        const auto& group = dynamic_cast<const Group&>(*layer.children().back());
        return group.children().back()->x;
    }

    test::StageFixture screen;
    test::OneFrameFiles files;
    SheetShelf shelf{files};
    GameSounds sounds{screen.audio};
    FightSounds fightSounds{sounds, screen.audio};
    SeededRandom cosmetic{3};
    Scope scope;
    BattleEffects effects{screen.stage, scope, shelf, fightSounds, cosmetic};
    BitmapText fonts{screen.stage.assets(), files};
    FloatingNumbers numbers{screen.stage, scope, effects, fightSounds, fonts, cosmetic};
    Group layer;
};

TEST(DuelNumbersTest, ADuelsSkillNumberOverTheOpponentStandsFurtherLeftAndNoneOutlivesTheEnd) {
    for (const bool duel : {false, true}) {
        NumbersFixture fixture(duel ? duelNumberTiming : NumberTiming{});
        fixture.numbers.show(fixture.layer, Side::mine, {100, 500}, 120, Blow::skill, false);
        const double overMine = fixture.textX();
        fixture.numbers.show(fixture.layer, Side::theirs, {100, 500}, 120, Blow::skill, false);
        EXPECT_EQ(fixture.textX(), overMine - (duel ? 20 : 0)) << duel;
        // The blow that ends the match: a stage's number drifts without its pop, a duel's is gone at once.
        const std::size_t before = fixture.layer.size();
        fixture.numbers.show(fixture.layer, Side::theirs, {100, 500}, 120, Blow::normal, true);
        EXPECT_EQ(fixture.layer.size(), before + (duel ? 0 : 1)) << duel;
    }
}

}  // namespace
}  // namespace fivefold
