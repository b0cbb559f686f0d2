/*
 * Plays the story's effects by their ids on a view of a single line, and checks the pictures, the
 * group's position and the sounds at set times after each call. Each case gets a new fixture, so
 * nothing is left over from the effect before.
 */
#include <gtest/gtest.h>

#include "fightFixture.h"
#include "gameScene/fight/storyView.h"

namespace fivefold {
namespace {

/// A story view of one plain line, for its effects.
struct StoryFixture : test::ViewFixture {
    // The members declared further down, flow and view, are already constructed when this body
    // runs, so the view can be built here.
    StoryFixture() {
        for (const char* file : {"story/whiteBg.png", "story/light.png", "story/b1.png", "story/b2.png"})
            screen.graphics.add(downloaded(file), {576, 1024});
        view.build(*layer, false);
    }
    // Hides the base's version to put the download folder in front of the short names used below.
    bool shows(const char* file) { return ViewFixture::shows(downloaded(file)); }
    void run(int ms) { ViewFixture::run(Millis(ms)); }

    // Must stay declared before view, whose constructor takes it.
    StoryFlow flow{std::vector<StoryLine>{{.dialogue = "a", .background = "b1"}}};
    StoryView view{screen.stage, scope, shelf, sounds, test::shippedCatalogue(), flow, {}};
};

TEST(StoryViewTest, TheFlashesLeaveTheWhiteScreenOnlyForE5AndTheBlinksEndHidden) {
    const struct {
        const char* id;
        bool whiteAfter;
    } cases[] = {{"e5", true}, {"e2", false}, {"e6", false}, {"", false}};
    for (const auto& c : cases) {
        StoryFixture fixture;
        fixture.view.playEffect(c.id);
        fixture.run(10);
        // Compared as string_view, because comparing the char pointers would compare addresses and
        // not the ids.
        EXPECT_EQ(fixture.shows("story/light.png"), std::string_view(c.id) == "e5" || std::string_view(c.id) == "e2")
            << c.id;
        fixture.run(600);
        EXPECT_FALSE(fixture.shows("story/light.png")) << c.id;
        EXPECT_EQ(fixture.shows("story/whiteBg.png"), c.whiteAfter) << c.id;
    }
}

TEST(StoryViewTest, ShakesSwingByTheirStepAndComeBack) {
    const struct {
        const char* id;
        bool vertical;
        // In milliseconds: the time of one of the eight steps.
        int step;
    } cases[] = {{"e0", false, 40}, {"e1", false, 10}, {"e12", true, 40}, {"e13", true, 10}};
    for (const auto& c : cases) {
        StoryFixture fixture;
        Group& group = *fixture.view.group();
        fixture.view.playEffect(c.id);
        // The checks fall after one, three and eight steps. For e0, with steps of 40 ms, the group
        // stands at 20 after 40 ms, at -20 after 120 ms and at rest after 320 ms.
        fixture.run(c.step);
        EXPECT_NEAR(c.vertical ? group.y : group.x, 20, 1e-3) << c.id;
        // The other axis must not move at all.
        EXPECT_DOUBLE_EQ(c.vertical ? group.x : group.y, 0) << c.id;
        fixture.run(c.step * 2);
        EXPECT_NEAR(c.vertical ? group.y : group.x, -20, 1e-3) << c.id;
        fixture.run(c.step * 5);  // Eight steps in all.
        EXPECT_NEAR(c.vertical ? group.y : group.x, 0, 1e-3) << c.id;
    }
}

TEST(StoryViewTest, TheBloodShowsItsFirstPictureThenFadesTheSecond) {
    StoryFixture fixture;
    fixture.view.playEffect("e15");
    fixture.run(1);
    EXPECT_TRUE(fixture.shows("story/b1.png"));
    EXPECT_FALSE(fixture.shows("story/b2.png"));
    fixture.run(100);
    EXPECT_FALSE(fixture.shows("story/b1.png"));
    EXPECT_TRUE(fixture.shows("story/b2.png"));
    fixture.run(200);
    EXPECT_FALSE(fixture.shows("story/b2.png"));
    fixture.view.playEffect("");  // Every effect begins by hiding the blood.
    EXPECT_FALSE(fixture.shows("story/b1.png"));
}

TEST(StoryViewTest, AStorySoundCutsOffTheOneBeforeAndTheSoundSwitchSilencesIt) {
    StoryFixture fixture;
    test::SilentAudio& audio = fixture.screen.audio;
    const int plays = audio.plays;
    fixture.view.playEffect("e9");
    fixture.view.playEffect("e10");  // No sound of its own: the one before plays on.
    fixture.view.playEffect("e9");
    EXPECT_EQ(audio.plays, plays + 2);
    // The only stop belongs to the second e9, which cuts off the first; e10 in between stops
    // nothing.
    EXPECT_EQ(audio.stops, 1);
    fixture.gameSounds.audioSet.sound = false;
    fixture.view.playEffect("e0");
    EXPECT_EQ(audio.plays, plays + 2);
    fixture.run(40);
    EXPECT_NEAR(fixture.view.group()->x, 20, 1e-3);  // It still shakes, silently.
}

}  // namespace
}  // namespace fivefold
