/*
 * Steps through the story's lines and answers what the screen should do next. Touches move
 * `current_` on through `take` until a marker or the last line hands over to the battle, and
 * `afterWin` picks the story up again. `storyEnd_` decides whether anything is told then: reaching
 * or skipping past an "e10" clears it, and the end of the story sets it.
 */
#include "gameFunction/fight/storyFlow.h"

#include <string>

namespace fivefold {

namespace {

constexpr std::string_view battleBegins = "e10";
constexpr std::string_view storyEnds = "e11";

}  // namespace

std::vector<StoryLine> StoryFlow::storyOf(std::string_view stageId, const Catalogue& catalogue, Language language) {
    std::vector<StoryLine> lines;
    for (int n = 0;; ++n) {
        auto line = catalogue.getStory(std::string(stageId) + "_" + std::to_string(n), language);
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    return lines;
}

const StoryLine* StoryFlow::lineShown() const {
    // `current_` can lie past the last line once the story has run out, so callers must expect
    // null.
    return exists(current_) ? &lines_[static_cast<std::size_t>(current_)] : nullptr;
}

StoryFlow::Next StoryFlow::begin() {
    if (lines_.empty()) {
        storyEnd_ = true;
        return Next::startBattle;
    }
    current_ = 0;
    complete_ = false;
    return Next::showLine;
}

void StoryFlow::touchBegan() {
    // Marking a textless line complete here lets the end of the same touch move on, instead of
    // spending a tap on completing nothing.
    if (const StoryLine* line = lineShown(); line && line->dialogue.empty()) complete_ = true;
}

StoryFlow::Next StoryFlow::touchEnded(bool fightFinished) {
    if (!complete_) {
        complete_ = true;
        return Next::completeLine;
    }
    return take(current_ + 1, fightFinished);
}

StoryFlow::Next StoryFlow::take(int number, bool fightFinished) {
    complete_ = false;
    current_ = number;
    if (!exists(number)) {
        storyEnd_ = true;
        return fightFinished ? Next::leave : Next::startBattle;
    }
    const std::string& effect = lines_[static_cast<std::size_t>(number)].effect;
    if (effect == battleBegins) {
        storyEnd_ = false;
        // After the battle nothing is left to start: a further "e10" ends the story there.
        return fightFinished ? Next::leave : Next::startBattle;
    }
    if (effect == storyEnds) {
        storyEnd_ = true;
        return fightFinished ? Next::leave : Next::startBattle;
    }
    return Next::showLine;
}

StoryFlow::Next StoryFlow::skip(bool fightFinished) {
    // Runs through the whole list without stopping, so the last "e10" wins: with markers at 2 and
    // 6 the story resumes at 7.
    for (int n = 0; n < static_cast<int>(lines_.size()); ++n) {
        if (lines_[static_cast<std::size_t>(n)].effect == battleBegins) {
            storyEnd_ = false;
            resumeAt_ = n + 1;
        }
    }
    return fightFinished ? Next::leave : Next::startBattle;
}

StoryFlow::Next StoryFlow::afterWin() {
    if (storyEnd_) return Next::leave;
    // A resume point left by `skip` goes before the current line and is used once.
    const int number = resumeAt_ != -1 ? resumeAt_ : current_ + 1;
    resumeAt_ = -1;
    if (!exists(number) || lines_[static_cast<std::size_t>(number)].effect == storyEnds) {
        storyEnd_ = true;
        return Next::leave;
    }
    current_ = number;
    complete_ = false;
    return Next::showLine;
}

}  // namespace fivefold
