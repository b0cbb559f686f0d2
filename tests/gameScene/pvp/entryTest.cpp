/*
 * Checks the way into the duels from the world map: tapping the icon only asks for the record, and
 * the dialog opens when the test, in place of the answer, calls `showDialog`. Each button's
 * callback notes in `asked` what it led to and whether the dialog was still open, so one list
 * proves both the order and the closing.
 */
#include <gtest/gtest.h>

#include "fight/fightFixture.h"
#include "gameScene/pvp/pvpEntry.h"
#include "stageFixture.h"

namespace fivefold {
namespace {

struct PvpEntryTest : testing::Test, test::StageFixture {
    PvpEntryTest() {
        map = stage.front().add(std::make_shared<ScrollView>(stage, ScrollOptions{.size = {494, 894}}));
        map->setContentSize(Size{1920, 1440});
    }

    // Made on the first call, when the constructor has already put the map on the stage. Later
    // calls give the same entry, so its state carries on through a test.
    PvpEntry& entry() {
        if (!entry_)
            entry_.emplace(stage, map, stage.front(), files,
                           PvpEntry::Actions{.refresh = [this] { asked.push_back("refresh"); },
                                             .ranking = [this] { asked.push_back(open("ranking")); },
                                             .battle = [this] { asked.push_back(open("battle")); }});
        return *entry_;
    }
    // What a button led to, and whether its dialog was still open then.
    std::string open(const std::string& what) { return what + (entry_->dialogShown() ? " over the dialog" : ""); }

    Handle<ScrollView> map;
    test::OneFrameFiles files;
    std::optional<PvpEntry> entry_;
    std::vector<std::string> asked;
};

TEST_F(PvpEntryTest, TheIconAsksForTheRecordTheDialogShowsItAndItsButtonsCloseItBeforeTheyLead) {
    EXPECT_FALSE(entry().dialogShown());
    EXPECT_TRUE(sendSyntheticTouch(entry().icon(), TouchPhase::ended));
    EXPECT_EQ(asked, std::vector<std::string>{"refresh"});
    EXPECT_FALSE(entry().dialogShown());  // Only the answer opens it.

    entry().showDialog(PvpRecord{.score = 120, .win = 3, .lose = 1});
    EXPECT_EQ(entry().recordLine(), "Score 120    Won 3    Lost 1");
    EXPECT_TRUE(sendSyntheticTouch(entry().rankingButton(), TouchPhase::ended));
    entry().showDialog(PvpRecord{.win = 2});  // Not scored yet: the score comes with the first match.
    EXPECT_EQ(entry().recordLine(), "Score -    Won 2    Lost 0");
    // The touch is taken, yet nothing is noted and the dialog stays open for the next line.
    EXPECT_TRUE(sendSyntheticTouch(entry().battleButton(), TouchPhase::began));  // Only the end of a touch counts.
    EXPECT_TRUE(sendSyntheticTouch(entry().battleButton(), TouchPhase::ended));
    entry().showDialog({});
    EXPECT_TRUE(sendSyntheticTouch(entry().closeButton(), TouchPhase::ended));
    EXPECT_FALSE(entry().dialogShown());
    // Closing by its own button adds no entry.
    EXPECT_EQ(asked, (std::vector<std::string>{"refresh", "ranking", "battle"}));
}

}  // namespace
}  // namespace fivefold
