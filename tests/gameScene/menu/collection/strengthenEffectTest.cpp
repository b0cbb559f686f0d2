/*
 * Plays a StrengthenEffect through simulated frames and checks which of its parts show at chosen
 * times, that it goes on until stopped, and that a stop halfway cancels the steps not yet reached.
 * The fixture keeps its own count of elapsed time, so the times given to until are measured from
 * the start of the test and should grow from call to call.
 */
#include <gtest/gtest.h>

#include "gameScene/menu/collection/strengthenEffect.h"
#include "stageFixture.h"

namespace fivefold {
namespace {

struct StrengthenEffectTest : testing::Test, test::StageFixture {
    /// Runs frames up to `at` after the start.
    void until(Millis at) {
        while (elapsed < at) {
            frames(1);
            elapsed += Millis(1000.0 / 60);
        }
    }

    std::vector<std::string> sounds;
    StrengthenEffect effect{stage, stage.front(),
                            EffectSources{.sound = [this](std::string_view key) { sounds.emplace_back(key); }}};
    // Not reset by play or stop, so a test that waits after a replay has to add the time already
    // run.
    Millis elapsed{};
};

TEST_F(StrengthenEffectTest, PlaysGroundCircleLightFlashAndResultInTurnAndStaysUntilStopped) {
    effect.play("c1");
    EXPECT_EQ(sounds, std::vector<std::string>{"str"});
    EXPECT_TRUE(effect.playing());
    EXPECT_TRUE(effect.ground()->visible);
    EXPECT_FALSE(effect.circle()->visible);
    until(StrengthenEffect::circleAt + Millis(20));
    EXPECT_TRUE(effect.circle()->visible);
    EXPECT_FALSE(effect.light()->visible);
    until(StrengthenEffect::lightAt + Millis(20));
    EXPECT_FALSE(effect.circle()->visible);
    EXPECT_TRUE(effect.light()->visible);
    EXPECT_EQ(effect.flash()->alpha, 0);
    until(StrengthenEffect::flashAt + Millis(170));  // The fourth step of the flash.
    EXPECT_DOUBLE_EQ(effect.flash()->alpha, 0.9);
    EXPECT_LT(effect.result().alpha, 1);
    until(Millis(2100));
    EXPECT_DOUBLE_EQ(effect.result().alpha, 1);
    EXPECT_DOUBLE_EQ(effect.flash()->alpha, 0);
    EXPECT_FALSE(effect.light()->visible);
    until(Millis(6000));
    EXPECT_TRUE(effect.playing());  // The ground loops until the result's OK.
    EXPECT_TRUE(effect.ground()->visible);
    effect.stop();
    EXPECT_FALSE(effect.playing());
}

TEST_F(StrengthenEffectTest, StoppingMidwayCancelsWhatIsStillToComeAndAReplayStartsOver) {
    effect.play("c1");
    until(Millis(1300));
    effect.stop();
    // Runs 1200 ms past the stop, beyond the 2100 ms at which the result is fully shown, so a step
    // left waiting would have come by now.
    until(Millis(2500));
    EXPECT_FALSE(effect.playing());
    EXPECT_FALSE(effect.result().visible);
    EXPECT_EQ(effect.flash()->alpha, 0);
    effect.play("c1");
    EXPECT_FALSE(effect.circle()->visible);
    EXPECT_FALSE(effect.result().visible);
    EXPECT_EQ(sounds.size(), 2u);
}

}  // namespace
}  // namespace fivefold
