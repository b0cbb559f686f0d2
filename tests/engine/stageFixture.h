/*
 * Gives engine tests a complete stage without a screen, sound or keyboard. The fakes stand behind
 * the stage's ports and record what reaches them, while the helpers feed in time and touches the
 * way a running program would. A test derives from the fixture, or creates one locally when it
 * needs a fresh stage for each pass.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/stage/stage.h"
#include "fakeDisplay.h"

namespace fivefold::test {

class SilentAudio final : public Audio {
public:
    class Named final : public Sound {};
    std::shared_ptr<Sound> load(std::string_view file) override {
        // A file name beginning with "missing" stands for a sound that cannot be loaded; playing
        // the null result gives no channel and leaves the count as it was.
        return file.starts_with("missing") ? nullptr : std::make_shared<Named>();
    }
    std::optional<Channel> play(const std::shared_ptr<Sound>& sound, int) override {
        if (!sound) return std::nullopt;
        return Channel{++plays};
    }
    void stop(Channel) override { ++stops; }
    void stopAll() override {}
    void pauseAll() override {}
    void resumeAll() override {}
    int plays = 0;
    int stops = 0;
};

class FakeTextEntry final : public TextEntry {
public:
    void start(const Rect&) override { active = true; }
    void stop() override { active = false; }
    std::optional<std::string> clipboard() const override { return pasteboard; }
    bool active = false;
    std::optional<std::string> pasteboard;
};

/// A stage with fake ports and a few pictures: "card.png" 100 x 50, "full.png" the whole content area.
struct StageFixture {
    StageFixture() {
        graphics.add("card.png", {100, 50});
        graphics.add("full.png", {576, 1024});
    }

    void frames(int count, double rate = 60) {
        // The step is fractional, 16.67 ms at 60 a second, so 6 frames make about 100 ms.
        for (int i = 0; i < count; ++i) stage.frame(Millis(1000.0 / rate));
    }
    void touch(TouchPhase phase, Point point, int finger = 0) { stage.touch({phase, point, finger}); }
    void tap(Point point) {
        touch(TouchPhase::began, point);
        touch(TouchPhase::ended, point);
    }
    std::shared_ptr<Picture> card(Point at) {
        auto picture = stage.assets().picture("card.png");
        picture->setPosition(at);
        return picture;
    }

    FakeGraphics graphics;
    SilentAudio audio;
    FakeTextEntry textEntry;
    // The stage is built from the three ports, so they must be declared above it: members are
    // constructed in order and destroyed in reverse.
    Stage stage{graphics, audio, textEntry};
    Scope scope;
};

}  // namespace fivefold::test
