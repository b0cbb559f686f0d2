#pragma once

#include <string_view>
#include <vector>

#include "gameDataSet/catalogue.h"

namespace fivefold {

/// The stage's story around the battle: which line shows, when the battle starts, when the stage is left. The
/// views type the lines and play their effects; this only decides. "e10" marks where the battle begins (the lines
/// after it are told after a win), "e11" the story's end.
class StoryFlow {
public:
    enum class Next {
        showLine,      ///< Show line `line()`: its background, music, effect, portrait; start typing.
        completeLine,  ///< Show the whole text of the line at once.
        startBattle,   ///< The story gives way to the battle (`Battle::start`, which acts once).
        leave,         ///< Back to the menu (`Battle::leave`, which acts once).
    };

    /// The lines from 0 up to the first missing number; none in English.
    static std::vector<StoryLine> storyOf(std::string_view stageId, const Catalogue& catalogue, Language language);

    explicit StoryFlow(std::vector<StoryLine> lines) : lines_(std::move(lines)) {}

    /// The screen is built: the first line, or the battle when there is no story.
    Next begin();
    /// A touch begins on the story: a line without text counts as complete at once.
    void touchBegan();
    /// A touch ends on the story: completes the line, or takes the next one.
    Next touchEnded(bool fightFinished);
    /// The typewriter has typed the whole line.
    void typed() { complete_ = true; }
    /// The skip button: the battle, or the menu once the battle is over; a later win resumes after the last "e10".
    Next skip(bool fightFinished);
    /// The finished end page is tapped after a win: the story after the battle, or the menu.
    Next afterWin();

    int line() const { return current_; }
    const StoryLine* lineShown() const;
    bool complete() const { return complete_; }
    /// No story is left for after the battle.
    bool storyEnd() const { return storyEnd_; }

private:
    Next take(int number, bool fightFinished);
    bool exists(int number) const { return number >= 0 && number < static_cast<int>(lines_.size()); }

    std::vector<StoryLine> lines_;
    int current_ = 0;
    bool complete_ = false;
    bool storyEnd_ = true;  ///< A story skipped without an "e10" line leaves nothing for after the battle.
    int resumeAt_ = -1;     ///< The line after the last "e10" once the story has been skipped.
};

}  // namespace fivefold
