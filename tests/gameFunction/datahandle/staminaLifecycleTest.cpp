/*
 * Moves a virtual clock by hand and checks how spent stamina returns, then how suspend, resume,
 * exit and push messages act on the record, the server and the notifications. Shell::advance moves
 * both clock and scheduler, so the stamina clock ticks; moving the clock alone stands for time in
 * which the game did not run. Signals are collected in local vectors and compared with what was
 * expected.
 */
#include "gameFunction/datahandle/lifecycle.h"
#include "gameFunction/datahandle/staminaClock.h"
#include "gameFunction/player/stamina.h"
#include "shellFixture.h"

namespace fivefold::test {
namespace {

struct StaminaLifecycleTest : ShellTest {
    StaminaClock staminaClock{ports};
    Lifecycle lifecycle{ports, account, staminaClock};
    Scope listening;

    /// Runs the clock until the record is full again; the seconds at which each point came.
    std::vector<int> pointsBack() {
        std::vector<int> at;
        for (int second = 1; second <= 2000 && records.player->stamina < records.player->maxstamina; ++second) {
            const int before = records.player->stamina;
            advance(1s);
            if (records.player->stamina > before) at.push_back(second);
        }
        return at;
    }
};

TEST_F(StaminaLifecycleTest, SpentPointsComeBackEvery179Seconds) {
    signIn();
    staminaClock.start();
    std::vector<StaminaCountdown> shown;
    records.page = std::string(page::inMenu);
    staminaClock.countdown.connect(listening, [&](StaminaCountdown c) { shown.push_back(c); });
    spendStamina(*records.player, 1, clock.now(), gameSet);
    advance(1s);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().minutes, 2);
    EXPECT_EQ(shown.front().seconds, 58);  // 02:59 at the spending, one second later.
    // One of the 179 seconds passed before this call, so the point arrives at 178.
    EXPECT_EQ(pointsBack(), (std::vector<int>{178}));

    spendStamina(*records.player, 3, clock.now(), gameSet);
    // Points follow each other at multiples of 179, with no drift between them.
    EXPECT_EQ(pointsBack(), (std::vector<int>{179, 358, 537}));
    EXPECT_EQ(saved.loadPlayer()->stamina, 20);  // The clock writes the record every second.
}

TEST_F(StaminaLifecycleTest, APointIsGivenEvenWhenNoTickLandsOnItsSecond) {
    Player& player = signIn();
    spendStamina(player, 3, clock.now(), gameSet);
    clock.advance(181s);  // The game was busy: the tick of second 179 never came.
    staminaClock.tick();
    EXPECT_EQ(player.stamina, 18);
    // The 539 s count from the spending; 181 have passed and the point given takes off one more,
    // which leaves 357.
    EXPECT_EQ(player.stamintime, seconds(clock.now()) + 539 - 181 - 1);
    // 181 + 177 = 358, twice 179: the late tick must not delay the next point.
    clock.advance(177s);  // 358 s after the spending, on the rhythm.
    staminaClock.tick();
    EXPECT_EQ(player.stamina, 19);
}

TEST_F(StaminaLifecycleTest, StaminaStaysWithinItsRangeWhateverTheClockDoes) {
    struct Case {
        int stamina;
        std::int64_t ahead;  ///< `stamintime` - now.
        int expected;
    };
    // At or past stamintime the result is full, even from -4. With 100 s to go one point is
    // missing, so -4 becomes 19, while 25 is cut to 20. A time far ahead leaves 3 as it is.
    for (const Case& c : {Case{25, 0, 20}, Case{-4, 0, 20}, Case{-4, 100, 19}, Case{25, 100, 20}, Case{3, 1'000'000, 3},
                          Case{3, -1'000'000, 20}}) {
        Player player;
        player.stamina = c.stamina;
        player.stamintime = seconds(clock.now()) + c.ahead;
        staCalulus(player, clock.now(), gameSet);
        EXPECT_GE(player.stamina, 0);
        EXPECT_LE(player.stamina, player.maxstamina);
        EXPECT_EQ(player.stamina, c.expected) << c.stamina << " " << c.ahead;
    }
}

TEST_F(StaminaLifecycleTest, SuspendKeepsThePageUploadsAChangedRecordAndSchedulesTheFullNotification) {
    Player& player = signIn();
    player.language = Language::english;
    // Makes the current record differ from the last upload, so that suspending has something to
    // send.
    account.setLastUpload("an older record");
    spendStamina(player, 2, clock.now(), gameSet);
    records.page = std::string(page::inFight);
    std::vector<std::string> pauses;
    lifecycle.battlePause.connect(listening, [&](const std::string& why) { pauses.push_back(why); });
    lifecycle.applicationSuspend();
    EXPECT_EQ(saved.loadStatus(), "InFight");
    EXPECT_EQ(pauses, std::vector<std::string>{"suspend"});
    EXPECT_EQ(http.lastPath(), "/gameData/saveFromApp");  // At once, not 1.5 s later.
    ASSERT_EQ(pushService.scheduled.size(), 1u);
    // Two spent points need 359 s to fill up, and the notification comes 5 s after that.
    EXPECT_EQ(pushService.scheduled.begin()->second.delay, std::chrono::seconds(359 + 5));
    EXPECT_EQ(pushService.scheduled.begin()->second.text, "The energe is already full,you can start your adventure!");

    pushService.badgeNumber = 3;
    // Only the clock moves, so no tick runs while away. 400 s exceed the 359 needed, hence full
    // stamina on resume.
    clock.advance(400s);
    // Set to another page to show that resume puts back the one saved at suspend.
    records.page = std::string(page::inMenu);
    lifecycle.applicationResume();
    EXPECT_EQ(records.page, "InFight");
    EXPECT_EQ(pauses.back(), "resume");
    EXPECT_EQ(player.stamina, 20);  // Time away counts.
    EXPECT_TRUE(pushService.scheduled.empty());
    EXPECT_EQ(pushService.badgeNumber, 0);
}

TEST_F(StaminaLifecycleTest, FullStaminaSchedulesNothingAndExitWaitsForTheUpload) {
    signIn();
    lifecycle.applicationSuspend();
    EXPECT_TRUE(pushService.scheduled.empty());
    // Makes lastPath() below speak of the exit's own upload.
    http.sent.clear();
    records.player->mat1 += 5;
    lifecycle.applicationExit();
    EXPECT_EQ(http.lastPath(), "/gameData/saveFromApp");
    // FakeHttp only notes the limit given to finish(); nothing waits here.
    EXPECT_EQ(http.finishedWithin, std::optional<Millis>(2s));
    const auto written = store.files.at("player.json");
    // A running clock would write the record each second, so five seconds give it time to show.
    advance(5s);  // The clock has stopped.
    EXPECT_EQ(store.files.at("player.json"), written);
}

TEST_F(StaminaLifecycleTest, ARemoteMessageShowsInTheMenuOrWaitsForIt) {
    std::vector<std::string> alerts;
    lifecycle.alert.connect(
        listening, [&](const std::string& title, const std::string& text) { alerts.push_back(title + ": " + text); });
    records.page = std::string(page::inFight);
    pushService.received.emit("Boss one");
    pushService.received.emit("Boss two");
    EXPECT_TRUE(alerts.empty());
    // Only one message waits: the second replaces the first.
    EXPECT_EQ(records.bossPushAlert, "Boss two");
    records.page = std::string(page::inMenu);
    pushService.received.emit("Boss three");
    // Boss three is shown at once, and the waiting Boss two is cleared without being shown.
    EXPECT_EQ(alerts, std::vector<std::string>{"Notice: Boss three"});
    EXPECT_FALSE(records.bossPushAlert);

    // An empty token must not reach the server.
    pushService.registered.emit("");
    EXPECT_TRUE(http.sent.empty());
    pushService.registered.emit("token1");
    http.answer(std::nullopt);
    EXPECT_EQ(alerts.back(), "Notification Registration Failed: An Error Contacting the Server has Occurred.");
}

TEST_F(StaminaLifecycleTest, WithoutAPushFacilityNothingIsScheduled) {
    // The same services and records, but with a null push pointer, so suspend and resume must both
    // cope without one.
    DataPorts bare{link, saved, scheduler, clock, device, nullptr, catalogue, gameSet, records};
    StaminaClock bareClock{bare};
    Lifecycle bareLife{bare, account, bareClock};
    spendStamina(signIn(), 2, clock.now(), gameSet);
    bareLife.applicationSuspend();
    bareLife.applicationResume();
    EXPECT_TRUE(pushService.scheduled.empty());
}

}  // namespace
}  // namespace fivefold::test
