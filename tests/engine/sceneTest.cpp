/*
 * Checks the order of scene phases, overlays, touch blocking, the inspection of what is visible,
 * and event listeners. Scenes made for the tests write each phase they go through into one shared
 * log, and the tests compare that log as text. Scene changes advance with frames, so tests run a
 * number of frames after each request before they look. The log has to outlive the stage, because
 * scenes still write into it while being destroyed.
 */
#include <gtest/gtest.h>

#include "stageFixture.h"

namespace fivefold {
namespace {

/// Notes its phases into a shared log.
class NotingScene final : public Scene {
public:
    // Keeps a reference to the log, so the string must live longer than the scene.
    NotingScene(std::string& log, std::string mark) : log_(log), mark_(std::move(mark)) {}

    void create() override {
        note("create");
        backdrop = view().add(stage().assets().picture("full.png"));
        backdrop->anchor = {0, 0};
        backdrop->onTouch = [this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) note("touch");
            // Returning true takes the touch in every phase, although only its beginning is
            // logged.
            return true;
        };
    }
    void show(ScenePhase phase) override { note(phase == ScenePhase::will ? "show" : "shown"); }
    void hide(ScenePhase phase) override { note(phase == ScenePhase::will ? "hide" : "hidden"); }
    void destroy() override { note("destroy"); }

    Handle<Picture> backdrop;

private:
    void note(const std::string& what) { log_ += mark_ + "." + what + " "; }
    std::string& log_;
    std::string mark_;
};

/// Outlives the stage, whose scenes write into it as they are destroyed.
struct SceneLog {
    std::string log;
};

// Bases are destroyed in reverse order, so the stage goes before the log its scenes write to.
// Moving SceneLog behind the fixture would leave those last notes with a dead string.
struct SceneTest : testing::Test, SceneLog, test::StageFixture {
    SceneTest() {
        for (const char* name : {"a", "b", "pause"}) {
            // The name is captured as a pointer by value. It points to a string literal, so it is
            // still valid when the scene is built later.
            stage.scenes().add(name, [this, name] { return std::make_unique<NotingScene>(log, name); });
        }
    }
};

TEST_F(SceneTest, AChangeRunsThePhasesAroundAFadeAndDiscardsTheOldView) {
    stage.scenes().gotoScene("a");
    frames(1);
    EXPECT_EQ(log, "a.create a.show a.shown ");
    log.clear();
    stage.scenes().gotoScene("b", 500ms);
    frames(1);
    // The old scene hides and the new one is created in the first frame, while the closing phases
    // wait for the end of the fade.
    EXPECT_EQ(log, "a.hide b.create b.show ");
    // This pointer is good only until "a" is destroyed at the end of the change, so it is not used
    // after the next frames.
    auto* a = static_cast<NotingScene*>(stage.scenes().find("a"));
    frames(14);  // A quarter second: "a" has faded out, "b" not yet in.
    EXPECT_NEAR(a->view().alpha, 0, 0.05);
    EXPECT_EQ(stage.scenes().find("b")->view().alpha, 0);
    frames(16);
    // By now 1 + 14 + 16 = 31 frames have run, just past the 500 ms of the change.
    EXPECT_EQ(log, "a.hide b.create b.show a.hidden a.destroy b.shown ");
    EXPECT_EQ(stage.scenes().current(), "b");
    EXPECT_EQ(stage.scenes().find("a"), nullptr);
}

TEST_F(SceneTest, HiddenScenesStayUntilRemovedWhenNotRecycled) {
    stage.scenes().setRecycleOnSceneChange(false);
    stage.scenes().gotoScene("a");
    stage.scenes().gotoScene("b");
    frames(1);
    ASSERT_NE(stage.scenes().find("a"), nullptr);
    // Without recycling, the old scene keeps its view and is merely made invisible, until
    // removeHidden discards it.
    EXPECT_FALSE(stage.scenes().find("a")->view().visible);
    stage.scenes().removeHidden();
    EXPECT_EQ(stage.scenes().find("a"), nullptr);
    EXPECT_NE(stage.scenes().find("b"), nullptr);
}

TEST_F(SceneTest, AModalOverlayTakesEveryTouchAndASceneChangeClosesIt) {
    stage.scenes().gotoScene("a");
    frames(1);
    stage.scenes().showOverlay("pause", 100ms);
    frames(7);
    EXPECT_EQ(stage.scenes().overlay(), "pause");
    // With its picture clear, the overlay has nothing visible to touch, so the next check shows
    // that blocking does not depend on the picture.
    static_cast<NotingScene*>(stage.scenes().find("pause"))->backdrop->alpha = 0;
    log.clear();
    tap({10, 10});
    EXPECT_EQ(log, "");  // Neither the hidden overlay picture nor the scene beneath.
    stage.scenes().gotoScene("b");
    frames(1);
    EXPECT_EQ(stage.scenes().overlay(), "");
    // The overlay goes through its whole closing before the scene beneath starts to hide.
    EXPECT_EQ(log, "pause.hide pause.hidden pause.destroy a.hide b.create b.show a.hidden a.destroy b.shown ");
    tap({10, 10});
    // The last 8 characters are exactly the length of "b.touch ", so this looks at the newest
    // entry alone.
    EXPECT_EQ(log.substr(log.size() - 8), "b.touch ");
}

TEST_F(SceneTest, TheInspectionListsWhatIsVisibleBackToFront) {
    stage.scenes().gotoScene("a");
    frames(1);
    auto label = stage.front().add(stage.assets().text("Hello"));
    label->setPosition({288, 100});
    stage.front().add(stage.assets().picture("nothere.png"));
    auto clipped = stage.front().add(make<Group>());
    clipped->mask = Mask::clip({10, 10});
    clipped->add(card({500, 500}));  // Outside its group's clip: not visible.
    auto sound = stage.audio().load("button.wav");
    stage.audio().play(sound, 0);
    stage.audio().play(stage.audio().load("missing.wav"), 0);
    const Inspection seen = stage.look();
    EXPECT_EQ(seen.scene, "a");
    ASSERT_EQ(seen.pictures.size(), 1u);
    EXPECT_EQ(seen.pictures[0].file, "full.png");
    ASSERT_EQ(seen.texts.size(), 1u);
    EXPECT_EQ(seen.texts[0].text, "Hello");
    // Five characters of 10 units make the text 50 x 20. Centred on (288, 100), its corner is (288
    // - 25, 100 - 10).
    EXPECT_EQ(seen.texts[0].area, (Rect{263, 90, 50, 20}));
    EXPECT_EQ(seen.sounds, (std::vector<std::string>{"button.wav"}));
    EXPECT_EQ(seen.missing, (std::vector<std::string>{"nothere.png", "missing.wav"}));
    // Looking empties the list of sounds, so each inspection reports those started since the last
    // one.
    EXPECT_TRUE(stage.look().sounds.empty());
}

TEST_F(SceneTest, FrameKeyAndSystemEventsReachTheirListenersWhileTheirScopesLast) {
    Scope listening;
    stage.enterFrame.connect(listening,
                             [&](Millis elapsed) { log += "frame" + std::to_string(int(elapsed.count())) + " "; });
    stage.systemEvents.connect(listening,
                               [&](SystemEvent event) { log += event == SystemEvent::suspend ? "suspend " : "? "; });
    stage.addKeyListener(listening,
                         [&](const KeyInput& key) { return log += "first:" + key.name + " ", key.name == "back"; });
    stage.addKeyListener(listening, [&](const KeyInput& key) { return log += "second:" + key.name + " ", true; });
    stage.frame(20ms);
    stage.system(SystemEvent::suspend);
    stage.key({.name = "back"});
    stage.key({.name = "enter"});
    EXPECT_EQ(log, "frame20 suspend first:back first:enter second:enter ");
    // One cancel ends all four connections, since they were made with the same scope.
    listening.cancel();
    log.clear();
    stage.frame(20ms);
    stage.key({.name = "back"});
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace fivefold
