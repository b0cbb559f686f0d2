/*
 * Drives the duel lobby from its buttons to the start of a match, with a server whose answers the
 * test gives by hand. A tap sends a request through `link`, which waits in `http` until `answer`
 * is called, so a test can look at the lobby before and after or let an answer come too late.
 * Errors, clicks and started matches are caught by hooks that count or collect them.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "fight/fightFixture.h"
#include "gameFunction/player/newEntries.h"
#include "gameScene/pvp/pvpLobbyViews.h"
#include "stageFixture.h"
#include "support/heldHttp.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

// The text the server would send for a team with one card in its first slot. It serves both as the
// answer to a search for an opponent and as one entry of the ranking.
std::string teamText(std::string id) {
    PvpTeam team;
    team.id = std::move(id);
    team.name = "Rival";
    team.lv = 12;
    team.team[0] = PvpCard{.id = "c2", .bVitality = 10, .bPower = 10, .bAgility = 10};
    return encodePvpTeam(team);
}

struct LobbyFlowTest : testing::Test, test::StageFixture {
    LobbyFlowTest() {
        player.id = "me";
        player.language = Language::english;
        player.team["t1"] = {1, -1, -1, -1, -1};
        player.team["t2"] = {-1, -1, -1, -1, -1};
        newCards(player, "c1", test::shippedCatalogue(), gameSet);
    }

    // Built on first use, so a test can still change the player or his record before the lobby
    // sees them.
    PvpLobbyViews& lobby() {
        if (!lobby_)
            lobby_.emplace(PvpLobbyViews::Services{stage, stage.front(), test::shippedCatalogue(), gameSet, player,
                                                   link, clock, fonts, [this] { ++clicks; }},
                           PvpLobbyViews::Hooks{.backToDialog = [this] { ++dialogs; },
                                                .startMatch = [this](PvpMatch match) { matches.push_back(match); },
                                                .connectionError = [this] { ++errors; },
                                                .noStamina = [this] { ++staminaDialogs; }});
        return *lobby_;
    }

    GameSet gameSet;
    Player player;
    test::HeldHttp http;
    test::PlainDigest digest;
    SeededRandom random{3};
    // Keeps using the three fields above it, so they have to be declared before it.
    ServerLink link{http, digest, random, {"http://server", "x"}};
    VirtualClock clock{UnixTime{}};
    test::OneFrameFiles files;
    BitmapText fonts{stage.assets(), files};
    std::optional<PvpLobbyViews> lobby_;
    int dialogs = 0, staminaDialogs = 0, errors = 0, clicks = 0;
    std::vector<PvpMatch> matches;
};

TEST_F(LobbyFlowTest, RevengeIsClosedUntilSomeoneBeatThePlayerAndItsOpponentCannotBeRefreshed) {
    lobby().showTeams();
    EXPECT_EQ(lobby().revengeBlocker()->alpha, 1);
    ASSERT_TRUE(player.pvp);  // An empty record is made on the first opening.
    EXPECT_EQ(player.pvp->lastLose, "");
    lobby().chooser().close();
    // The chooser is closed and opened again around this change, and the blocker is checked only
    // after the new opening.
    player.pvp->lastLose = "rival";
    lobby().showTeams();
    EXPECT_EQ(lobby().revengeBlocker()->alpha, 0);
    EXPECT_TRUE(sendSyntheticTouch(lobby().revengeButton(), TouchPhase::ended));
    ASSERT_EQ(http.bodies.size(), 1U);
    EXPECT_EQ(http.urls[0], "http://server/gamePvp/getPvpRevengeFromServer");
    EXPECT_EQ(http.bodies[0], "id=rival");
    http.answer(teamText("rival"));
    ASSERT_TRUE(lobby().opponent().shown());
    EXPECT_EQ(lobby().opponent().name()->text(), "Rival");
    // A revenge has just one possible opponent, so another cannot be asked for. The same view is
    // used for the next, ordinary search, which must lift the blocker again.
    EXPECT_EQ(lobby().opponent().refreshBlocker()->alpha, 1);
    EXPECT_TRUE(sendSyntheticTouch(lobby().battleButton(), TouchPhase::ended));
    http.answer(teamText("other"));
    EXPECT_EQ(lobby().opponent().refreshBlocker()->alpha, 0);
}

TEST_F(LobbyFlowTest, TheTeamChoicesArrowAndToggleSoundAsTheMenusOwnDo) {
    lobby().showTeams();
    EXPECT_TRUE(sendSyntheticTouch(lobby().chooser().arrow(true), TouchPhase::began));
    EXPECT_TRUE(sendSyntheticTouch(lobby().chooser().skillToggle(), TouchPhase::ended));
    // One sounds as its touch begins, the other as it ends.
    EXPECT_EQ(clicks, 2);
}

TEST_F(LobbyFlowTest, ThePlayersOwnTeamIsAskedAgainAndAfterThreeANoticeSaysNoneWasFound) {
    lobby().showTeams();
    EXPECT_TRUE(sendSyntheticTouch(lobby().battleButton(), TouchPhase::ended));
    // Each answer carries the player's own id. The first two send a new request by themselves,
    // which makes three in all with the tap's; the third gives up.
    for (int own = 0; own < 3; ++own) http.answer(teamText("me"));
    EXPECT_EQ(http.bodies.size(), 3U);
    EXPECT_FALSE(lobby().opponent().shown());
    EXPECT_TRUE(lobby().noticeShown());
}

TEST_F(LobbyFlowTest, StartSpendsEightStaminaOnceAndLessOpensTheStaminaDialog) {
    lobby().showTeams();
    EXPECT_TRUE(sendSyntheticTouch(lobby().battleButton(), TouchPhase::ended));
    http.answer(teamText("rival"));
    // One below the price: the dialog opens, nothing is spent and the opponent stays on view for
    // another try. With 8 the match starts and exactly 0 is left.
    player.stamina = 7;
    EXPECT_TRUE(sendSyntheticTouch(lobby().opponent().startButton(), TouchPhase::ended));
    EXPECT_EQ(staminaDialogs, 1);
    EXPECT_EQ(player.stamina, 7);
    EXPECT_TRUE(lobby().opponent().shown());
    player.stamina = 8;
    EXPECT_TRUE(sendSyntheticTouch(lobby().opponent().startButton(), TouchPhase::ended));
    ASSERT_EQ(matches.size(), 1U);
    EXPECT_EQ(matches[0].opponentId, "rival");
    EXPECT_FALSE(matches[0].revenge);
    EXPECT_EQ(player.stamina, 0);
    EXPECT_FALSE(lobby().opponent().shown());
}

TEST_F(LobbyFlowTest, EveryFailedCallShowsTheOverlayAndChangesNothing) {
    // Someone to take revenge on is needed, or the revenge button would be closed and its call
    // never made.
    player.pvp = PvpRecord{.lastLose = std::string("rival")};
    lobby().showTeams();
    // No answer at all and the text "fail" must both count as failures. Three calls for each of
    // the two make the six errors.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), std::optional<std::string>("fail")}) {
        lobby().showRanking();
        http.answer(answer);
        EXPECT_TRUE(sendSyntheticTouch(lobby().battleButton(), TouchPhase::ended));
        http.answer(answer);
        EXPECT_TRUE(sendSyntheticTouch(lobby().revengeButton(), TouchPhase::ended));
        http.answer(answer);
    }
    EXPECT_EQ(errors, 6);
    EXPECT_FALSE(lobby().ranking().shown());
    EXPECT_FALSE(lobby().opponent().shown());
    EXPECT_TRUE(lobby().chooser().isOpen());  // As it was.
    EXPECT_EQ(player.pvp->lastLose, "rival");
}

TEST_F(LobbyFlowTest, AnOpponentWithoutAUsableCardIsRefusedWithANoticeBeforeItIsShown) {
    lobby().showTeams();
    EXPECT_TRUE(sendSyntheticTouch(lobby().battleButton(), TouchPhase::ended));
    PvpTeam unknown;
    unknown.id = "rival";
    unknown.name = "Rival";
    // A card the catalogue does not know leaves the team with nobody to fight. The call itself
    // succeeded, so the player gets a notice and no connection error.
    unknown.team[0] = PvpCard{.id = "c999", .bVitality = 10, .bPower = 10, .bAgility = 10};
    http.answer(encodePvpTeam(unknown));
    EXPECT_FALSE(lobby().opponent().shown());
    EXPECT_TRUE(lobby().noticeShown());
    EXPECT_EQ(errors, 0);
}

TEST_F(LobbyFlowTest, TheRankingAnswerFillsTheView) {
    lobby().showRanking();
    EXPECT_EQ(http.urls.back(), "http://server/gamePvp/getPvpScoreFromServer");
    http.answer(encodeRanking({teamText("rival"), teamText("me")}));
    ASSERT_TRUE(lobby().ranking().shown());
    // The two teams differ only in their ids, so the rank comes from the place in the answer: "me"
    // is second.
    EXPECT_EQ(lobby().ranking().ownRank(), 2);
    EXPECT_TRUE(sendSyntheticTouch(lobby().ranking().giftButton(), TouchPhase::ended));
    EXPECT_TRUE(lobby().rewards().shown());
    EXPECT_TRUE(sendSyntheticTouch(lobby().ranking().closeButton(), TouchPhase::ended));
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(lobby().rewards().shown());  // Closing the ranking leaves the rewards as they were.
}

TEST_F(LobbyFlowTest, AnswersThatComeAfterTheLobbyClosedShowNothing) {
    lobby().showRanking();
    lobby().showTeams();
    EXPECT_TRUE(sendSyntheticTouch(lobby().battleButton(), TouchPhase::ended));
    lobby().hideAll();  // Back to the world map while both are on their way.
    // The answers are given in the order of the requests, first the ranking, then the opponent.
    // Both are well formed, so only the closing keeps them from being shown.
    http.answer(encodeRanking({teamText("rival"), teamText("me")}));
    http.answer(teamText("rival"));
    EXPECT_FALSE(lobby().ranking().shown());
    EXPECT_FALSE(lobby().opponent().shown());
    lobby().showRanking();  // A new ask is heard again.
    http.answer(encodeRanking({teamText("rival")}));
    EXPECT_TRUE(lobby().ranking().shown());
}

}  // namespace
}  // namespace fivefold
