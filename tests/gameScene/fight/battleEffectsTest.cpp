/*
 * Checks the fixed facts of each skill effect, then how BattleEffects uses them on a layer. An
 * effect has to be prepared before show() can display it; preparing adds a hidden sprite, and
 * hideAll() clears the field between two shows.
 */
#include <gtest/gtest.h>

#include "fightFixture.h"
#include "gameScene/fight/battleEffects.h"

namespace fivefold {
namespace {

TEST(BattleEffectsTest, EachEffectHasItsFramesSoundAndDirection) {
    EXPECT_EQ(skillEffectFrames(8).size(), 17U);
    EXPECT_EQ(skillEffectFrames(8).front(), "1");
    EXPECT_EQ(skillEffectFrames(8).back(), "17");
    EXPECT_EQ(skillEffectFrames(1).size(), 24U);
    // Numbers outside the known effects give an empty list rather than an error.
    for (const int none : {0, 17, -1}) EXPECT_TRUE(skillEffectFrames(none).empty()) << none;
    const struct {
        int effect, sound;
        bool mirrored;
    } cases[] = {{4, 4, false},  {5, 5, true},  {7, 7, true},  {10, 6, false},
                 {11, 6, false}, {13, 5, true}, {15, 5, true}, {16, 16, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(skillEffectSound(c.effect), c.sound) << c.effect;
        EXPECT_EQ(skillEffectMirrored(c.effect), c.mirrored) << c.effect;
    }
}

/// The effects of one battle.
struct EffectsFixture : test::ViewFixture {
    BattleEffects effects{screen.stage, scope, shelf, sounds, cosmetic};

    // Prepared effects stay in the layer while hidden, so visibility is told by alpha. It returns
    // the first visible sprite, which is why the test hides everything before each show.
    Sprite* shown() const {
        for (const auto& child : layer->children())
            if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && sprite->alpha > 0) return sprite;
        return nullptr;
    }
};

TEST(BattleEffectsTest, AnEffectIsMadeOnceAndShownMidFieldTurnedByItsCaster) {
    EffectsFixture fixture;
    fixture.effects.prepare(4, *fixture.layer);
    fixture.effects.prepare(4, *fixture.layer);  // Two cards with one effect share its sprite and sound.
    fixture.effects.prepare(5, *fixture.layer);
    // Effect 17 has no frames and adds no sprite, so 4, 4, 5 and 17 leave two children.
    fixture.effects.prepare(17, *fixture.layer);
    EXPECT_EQ(fixture.layer->children().size(), 2U);
    EXPECT_FALSE(fixture.effects.showing());

    const int plays = fixture.screen.audio.plays;
    // A negative xScale turns the picture round. Effect 5 is mirrored by itself and turns for the
    // player's side; effect 4 is not, and turns only when the foe casts it.
    const struct {
        int effect;
        Side caster;
        double xScale;
    } cases[] = {{5, Side::mine, -2}, {4, Side::theirs, -2}, {4, Side::mine, 2}};
    for (const auto& c : cases) {
        fixture.effects.hideAll();
        fixture.effects.show(c.effect, c.caster);
        const Sprite* sprite = fixture.shown();
        ASSERT_NE(sprite, nullptr) << c.effect;
        EXPECT_DOUBLE_EQ(sprite->x, 288);
        EXPECT_DOUBLE_EQ(sprite->y, 471.04);
        EXPECT_DOUBLE_EQ(sprite->xScale, c.xScale) << c.effect;
        EXPECT_DOUBLE_EQ(sprite->yScale, 2);
    }
    // One sound for each of the three shows; the hideAll() calls between them add none.
    EXPECT_EQ(fixture.screen.audio.plays, plays + 3);

    fixture.effects.hideAll();
    fixture.effects.show(9, Side::mine);  // Never prepared: nothing shows, nothing sounds.
    EXPECT_FALSE(fixture.effects.showing());
    EXPECT_EQ(fixture.screen.audio.plays, plays + 3);
}

}  // namespace
}  // namespace fivefold
