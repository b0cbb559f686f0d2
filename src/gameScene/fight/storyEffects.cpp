// The story effects of the story view: what a line's effect id does on screen.
#include <array>

#include "gameScene/fight/storyView.h"

namespace fivefold {

namespace {

// Time of one of the eight swings: a slow shake lasts 320 ms, a quick one 80 ms.
constexpr Millis slowShake{40};
constexpr Millis quickShake{10};

}  // namespace

// Clears the sprite, the blood pictures and the background's tint first, so even an empty id ends
// what the line before left there. The white picture is not reset here; setBackground clears it
// when a line brings its own background. The catalogue record supplies only the sound, the visible
// part hangs on the id alone.
void StoryView::playEffect(const std::string& id) {
    effect_->alpha = 0;
    effect_->pause();
    effect_->y = 1024 * 0.28;
    blood1_->alpha = blood2_->alpha = 0;
    if (!id.empty()) {
        const auto record = catalogue_.getStorySet(id);
        if (record && !record->sound.empty()) {
            const std::string name = "story:" + record->sound;
            sounds_.load(name, "audio/storyAudio/" + record->sound + ".wav");
            sounds_.playAlone(name);  // A story sound cuts off the one before.
        }
    }
    background_->tint = Color{};
    if (id == "e0" || id == "e1") shake(false, id == "e0" ? slowShake : quickShake);
    if (id == "e12" || id == "e13") shake(true, id == "e12" ? slowShake : quickShake);
    if (id == "e2" || id == "e5") flash(id == "e5");
    // The black tint stays until the next line's playEffect.
    if (id == "e3" || id == "e4") background_->tint = Color{0, 0, 0, 1};
    if (id == "e6") {
        const Handle<Picture> white = white_;
        // White is on at 130 and 390 ms and off at 260 and 520 ms. The number of ticks must stay
        // even, or the screen would be left white.
        for (int tick = 1; tick <= 4; ++tick)
            stage_.scheduler().after(scope_, Millis(130 * tick), [white, tick] { white->alpha = tick % 2; });
    }
    if (id == "e7" || id == "e8" || id == "e14") {
        effect_->setSequence(id == "e14" ? "magic" : "knife");
        effect_->alpha = 1;
        effect_->play();
    }
    if (id == "e15") blood();
}

void StoryView::shake(bool vertical, Millis step) {
    // Targets are absolute, measured from where the group stands now, and the last swing is 0, so
    // the view comes back to its starting place.
    const double start = vertical ? group_->y : group_->x;
    constexpr std::array<double, 8> swing = {20, 0, -20, 0, 20, 0, -20, 0};
    for (std::size_t k = 0; k < swing.size(); ++k) {
        TweenTo to;
        (vertical ? to.y : to.x) = start + swing[k];
        stage_.tweens().to(scope_, group_, to, {.time = step, .delay = step * static_cast<double>(k)});
    }
}

void StoryView::flash(bool staysWhite) {
    auto light = stage_.assets().picture(downloaded("story/light.png"));
    light->setPosition({288, 512});
    const Handle<Picture> picture = group_->add(light);
    const Handle<Picture> white = white_;
    for (int tick = 0; tick < 50; ++tick) {
        stage_.scheduler().after(scope_, Millis(10 * tick), [picture, white, tick, staysWhite] {
            // Growth compounds: 50 steps of 1.1 make the light about 117 times its first size
            // within 490 ms. The last tick removes it.
            picture->setScale(picture->xScale * 1.1);
            if (tick < 49) return;
            picture->removeSelf();
            if (staysWhite) white->alpha = 1;
        });
    }
}

void StoryView::blood() {
    const Handle<Picture> first = blood1_, second = blood2_;
    first->alpha = 1;
    stage_.scheduler().after(scope_, Millis(70), [first, second] {
        first->alpha = 0;
        second->alpha = 1;
    });
    // The second picture drops to 0.75, 0.5, 0.25 and 0 at 120, 170, 220 and 270 ms.
    for (int fade = 1; fade <= 4; ++fade)
        stage_.scheduler().after(scope_, Millis(70 + 50 * fade), [second, fade] { second->alpha = 1 - 0.25 * fade; });
}

}  // namespace fivefold
