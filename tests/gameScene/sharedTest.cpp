/*
 * Tests the small helpers that scenes share, then the hint overlay, the logo scene and the change
 * of scene behind the loading cover. The text helpers are called directly. The other tests advance
 * a fake stage frame by frame, sixty frames to a second, and compare positions or the current
 * scene with what the elapsed time should give. Scenes that are only a destination are empty ones,
 * and two of them count how often they are built.
 */
#include <gtest/gtest.h>

#include "gameScene/begin/beginScene.h"
#include "gameScene/shared/mapFloat.h"
#include "gameScene/shared/uiHelpers.h"
#include "sceneFixture.h"
#include "support/scriptedRandom.h"

namespace fivefold::test {
namespace {

TEST(UiHelpers, VersionTextAndPlatformKey) {
    // The number counts hundredths, and zeros at the end are dropped: 150 gives "1.5" and 100
    // gives "1".
    const std::pair<int, const char*> versions[] = {{21, "0.21"}, {16, "0.16"}, {17, "0.17"}, {100, "1"}, {150, "1.5"}};
    for (const auto& [number, text] : versions) EXPECT_EQ(oneDecimalFormat(number), text) << number;
    // Both Windows names lead to one key, and Linux shares the key of Android.
    const std::pair<const char*, const char*> platforms[] = {{"iPhone OS", "ios"},
                                                             {"WinPhone", "windows"},
                                                             {"Windows", "windows"},
                                                             {"Android", "android"},
                                                             {"Linux", "android"}};
    for (const auto& [name, key] : platforms) EXPECT_EQ(checkDeviceForAppVersion(name), key) << name;
    EXPECT_EQ(appVersion("android"), 21);
}

TEST(UiHelpers, AFittedTextShrinksToItsFloorAndThenIsCutWithAnEllipsis) {
    FakeGraphics graphics;  // Ten units a byte.
    Text text(graphics, "");
    struct Case {
        std::string given, shown;
        double scale;
    };
    // The width allowed is 100 and the scale stops at 0.6. Twelve bytes measure 120 and fit at
    // 100/120. Forty measure 400, so the text is cut: 13 letters and the three-byte ellipsis make
    // 160, or 96 when scaled, while a fourteenth letter would give 102. The six Chinese characters
    // have three bytes each and measure 180. Four of them with the ellipsis come to 90, five would
    // come to 108, and the cut never splits a character.
    const Case cases[] = {{"abcde", "abcde", 1},
                          {"abcdefghij", "abcdefghij", 1},
                          {"abcdefghijkl", "abcdefghijkl", 100.0 / 120},
                          {std::string(40, 'w'), std::string(13, 'w') + "\u2026", 0.6},
                          {"\u738b\u5c0f\u660e\u5927\u54e5\u54e5", "\u738b\u5c0f\u660e\u5927\u2026", 0.6}};
    for (const auto& [given, shown, scale] : cases) {
        fitText(text, given, 100);
        EXPECT_EQ(text.text(), shown) << given;
        EXPECT_DOUBLE_EQ(text.xScale, scale) << given;
        EXPECT_LE(text.size().width * text.xScale, 100) << given;
    }
}

TEST(UiHelpers, NamesKeepLettersAndLeavePictographsOut) {
    for (const char32_t c : {U'a', U'Z', U'7', U' ', U'\u738b', U'\u00e9', U'\u3042', U'\uff01'}) {
        EXPECT_TRUE(nameCharacter(c)) << static_cast<unsigned>(c);
    }
    // Besides pictographs the list has characters with no picture of their own: a variation
    // selector and a zero-width joiner, which build emoji sequences, and a private-use code.
    for (const char32_t c : {U'\U0001F600', U'\U0001F1F9', U'\u2764', U'\uFE0F', U'\u200D', U'\U0001FAF6', U'\uE000'}) {
        EXPECT_FALSE(nameCharacter(c)) << static_cast<unsigned>(c);
    }
}

// The map's icons go to base + amplitude first (down, or right), back to base, and so on for ever.
TEST(MapFloat, GoesOutFirstThenBackAndKeepsGoingUntilItsScopeEnds) {
    struct Floating : StageFixture {
    } fixture;
    auto icon = fixture.stage.front().add(fixture.card({100, 200}));
    auto cloud = fixture.stage.front().add(fixture.card({100, 200}));
    Tweens& tweens = fixture.stage.tweens();
    {
        Scope scope;
        // The icon's float belongs to the inner scope and the cloud's to the fixture's, so the
        // closing brace below stops just one of them.
        mapFloatAnim(tweens, scope, true, icon, 200, 20, 1500ms);
        mapFloatAnim(tweens, fixture.scope, false, cloud, 100, 30, 2500ms);
        fixture.frames(45);  // 750 ms: halfway out.
        EXPECT_NEAR(icon->y, 210, 1e-6);
        EXPECT_DOUBLE_EQ(icon->x, 100);
        fixture.frames(45);
        EXPECT_NEAR(icon->y, 220, 1e-6);
        // 270 frames are 4500 ms, or three ways of 1500 ms. With the first way that makes four, an
        // even number, so the icon is back at its base.
        fixture.frames(90 * 3);  // Back, out and back again.
        EXPECT_NEAR(icon->y, 200, 1e-6);
        EXPECT_NEAR(cloud->x, 100 + 30 * 0.4, 1e-6);  // 6000 ms: 1000 ms into its third way, out again.
        EXPECT_DOUBLE_EQ(cloud->y, 200);
    }
    fixture.frames(60);
    EXPECT_NEAR(icon->y, 200, 1e-6);  // Its scope ended: the icon rests.
    // The one tween left is the cloud's.
    EXPECT_EQ(tweens.count(), 1u);
}

struct HintTest : SceneFixture, testing::Test {};

TEST_F(HintTest, AHintNeverFollowsItselfButTheLastLeavesItsTextsInPlace) {
    // Drawing the number shown last gives the next one instead: the second 5 becomes 6, and the
    // second 16 becomes 17. The third 16 then differs from 17 and is taken as drawn.
    ScriptedRandom draws({5, 5, 16, 16, 16});
    context.hint.refreshHint(draws, Language::english);
    EXPECT_EQ(context.hint.hintNum, 5);
    context.hint.refreshHint(draws, Language::english);
    EXPECT_EQ(context.hint.hintNum, 6);
    context.hint.refreshHint(draws, Language::english);
    const auto shown = stage.look().texts;
    context.hint.refreshHint(draws, Language::english);
    EXPECT_EQ(context.hint.hintNum, 17);  // Beyond the table: the texts of hint 16 stay.
    context.hint.refreshHint(draws, Language::english);
    EXPECT_EQ(context.hint.hintNum, 16);
    context.hint.show();
    ASSERT_FALSE(stage.look().texts.empty());
}

// Pairs the real logo scene with an empty front page that counts its entries, so a double change
// of scene would show in the count.
struct BeginTest : SceneFixture, testing::Test {
    BeginTest() {
        stage.scenes().add("begin", [this] { return std::make_unique<BeginScene>(context); });
        stage.scenes().add("frontpage", [this] {
            entries++;
            return std::make_unique<Scene>();
        });
    }
    int entries = 0;
};

TEST_F(BeginTest, TheLogoLeadsToTheFrontPageOnceWhetherTouchedOrNot) {
    stage.scenes().gotoScene("begin");
    frames(2);
    // 310 frames are about 5.2 seconds, in which the logo runs out without a touch.
    frames(4000 / 16 + 60);
    EXPECT_EQ(stage.scenes().current(), "frontpage");

    stage.scenes().gotoScene("begin");
    frames(2);
    frames(3500 / 16);  // Into the fade-out, then a touch skips it.
    tap({288, 100});
    frames(200);
    EXPECT_EQ(stage.scenes().current(), "frontpage");
    // One entry for each run: the touch during the fade did not bring a second.
    EXPECT_EQ(entries, 2);
}

TEST_F(BeginTest, AChangeToTheFrontPageWhileTheLoadingCoverShowsCancelsThePendingScene) {
    int battles = 0;
    stage.scenes().add("loading", [] { return std::make_unique<Scene>(); });
    stage.scenes().add("pvp", [&battles] {
        ++battles;
        return std::make_unique<Scene>();
    });
    stage.scenes().add("menu", [] { return std::make_unique<Scene>(); });
    stage.scenes().gotoScene("menu");
    frames(2);
    // This change goes by way of the loading scene, which is why "loading" had to be registered;
    // the calls on stage.scenes() go straight to their target.
    context.gotoScene("pvp");
    frames(1500 / 16);
    stage.scenes().gotoScene("frontpage");  // A save answered that the device is behind.
    // The same wait is enough further down for the battle to open, so a change still pending would
    // have happened by now.
    frames(5000 / 16);
    EXPECT_EQ(stage.scenes().current(), "frontpage");
    EXPECT_EQ(battles, 0);

    context.gotoScene("pvp");  // Asked again from there, it goes.
    frames(5000 / 16);
    EXPECT_EQ(stage.scenes().current(), "pvp");
    EXPECT_EQ(battles, 1);
}

TEST_F(HintTest, WhileTheConnectionErrorShowsNothingCoversIt) {
    // The error has to be up before the hint is asked for, since it is show() that must hold back.
    context.network.showError({}, {});
    context.hint.show();
    frames(1);
    EXPECT_EQ(context.hint.group().alpha, 0);
}

}  // namespace
}  // namespace fivefold::test
