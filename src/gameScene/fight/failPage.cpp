/*
 * Builds the lost fight's pictures hidden, then reveals them by timed alpha changes and small
 * shakes of the stamp. build must run before play, whose steps use the handles it fills. play
 * queues all its steps at once on the scope, and the last one opens the page to taps.
 */
#include "gameScene/fight/failPage.h"

#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

namespace {

constexpr Point stampPlace{288, 1024 * 0.3};
constexpr Millis stepTime{200};
// Shorter than stepTime, so one shake of c3_ ends before the next step starts another.
constexpr Millis moveTime{180};
constexpr Point gaugePlace{288, 1024 * 0.3 + 130};  // Below the stamp and its cracks.

}  // namespace

void FailPage::build(Group& layer) {
    page_ = layer.add(std::make_shared<Group>());
    page_->alpha = 0;
    auto bg = stage_.assets().picture(downloaded("fightScene/bgblack.png"));
    bg->anchor = {0, 0};
    bg_ = page_->add(bg);
    const auto stamp = [this](std::string_view file, double scale) {
        auto picture = stage_.assets().picture(downloaded(file));
        picture->setPosition(stampPlace);
        picture->setScale(scale);
        picture->alpha = 0;
        return page_->add(picture);
    };
    c4_ = stamp("failpage/c1.png", 1);
    c5_ = stamp("failpage/c2.png", 1);
    c1_ = stamp("failpage/fail.png", 0.5);
    c2_ = stamp("failpage/fail.png", 1.3);
    c3_ = stamp("failpage/fail.png", 1);
    gauge_ = stamp("failpage/gauge.png", 1);
    gauge_->setPosition(gaugePlace);
    bg_->alpha = 0;
}

void FailPage::play(bool gaugeOut) {
    gaugeOut_ = gaugeOut;
    sounds_.playMusic("music7", 0);
    page_->alpha = 1;
    page_->toFront();
    // Step 0 is due at 0 ms and step 9, the default case below, at 1800 ms.
    for (int number = 0; number < 10; ++number)
        stage_.scheduler().after(scope_, stepTime * number, [this, number] { step(number); });
}

void FailPage::step(int number) {
    // Offsets count from stampPlace, not from where the last move ended: move(15, 15) aims at
    // (303, 322.2), and move(0, 0) brings the stamp home.
    const auto move = [this](double dx, double dy) {
        stage_.tweens().to(scope_, c3_, {.x = stampPlace.x + dx, .y = stampPlace.y + dy}, {.time = moveTime});
    };
    switch (number) {
        case 0: bg_->alpha = 0.7; break;
        case 1: c1_->alpha = 1; break;
        case 2: c1_->alpha = 0, c2_->alpha = 1; break;
        case 3: c2_->alpha = 0, c3_->alpha = 1; break;
        case 4: c4_->alpha = 1, move(15, 15); break;
        case 5: move(-10, -10); break;
        case 6: move(0, 0); break;
        case 7:
            c5_->alpha = 1, move(-10, 10);
            if (gaugeOut_) gauge_->alpha = 1;
            break;
        case 8: move(5, 20); break;
        default:
            move(0, 0);
            sounds_.playMusic("music6", 0);
            waiting_ = true;
            // Set only in this last step, so a tap during the animation does not leave through
            // this handler.
            bg_->onTouch = [this](const TouchEvent& event) {
                if (event.phase == TouchPhase::began) sounds_.play("buttonAudio");
                if (event.phase == TouchPhase::ended) leave_();
                return true;
            };
    }
}

}  // namespace fivefold
