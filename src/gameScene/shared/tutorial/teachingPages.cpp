/*
 * Shows the battle explanation as a chain of full-screen pictures, one at a time. Each picture's
 * listener carries its own page number; a completed touch either replaces it with the next page or
 * removes it and schedules the final callback. The callback is handed from page to page in
 * `onDone_`.
 */
#include "gameScene/shared/tutorial/teachingPages.h"

#include <string>

#include "engine/stage/stage.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

TeachingPages::~TeachingPages() {
    if (page_) page_->removeSelf();
}

void TeachingPages::teachFight(int n, std::function<void()> onDone) {
    if (page_) page_->removeSelf();
    onDone_ = std::move(onDone);
    auto picture = stage_.assets().picture(downloaded("teaching/inFight/" + std::to_string(n) + ".png"));
    picture->anchor = {0, 0};
    picture->width = 576;  // The whole screen, so that no tap slips past a page.
    picture->height = 1024;
    picture->onTouch = [this, n](const TouchEvent& event) { return onTouch(event, n); };
    page_ = stage_.front().add(picture);
}

bool TeachingPages::onTouch(const TouchEvent& event, int n) {
    if (event.phase == TouchPhase::began) {
        event.takeFocus();
        held_ = true;
        return true;
    }
    // A release counts only after a press on this same page. `held_` is cleared before the next
    // page appears, so one tap cannot turn two pages.
    if (!held_ || (event.phase != TouchPhase::ended && event.phase != TouchPhase::cancelled)) return true;
    held_ = false;
    event.releaseFocus();
    if (n + 1 <= pageCount) {
        // `onDone_` is passed by value, so the copy is complete before the field is assigned
        // again.
        teachFight(n + 1, onDone_);  // Removing the page under its own listener is safe.
        return true;
    }
    page_->removeSelf();
    stage_.scheduler().after(scope_, handOver_, [done = onDone_] {
        if (done) done();
    });
    return true;
}

}  // namespace fivefold
