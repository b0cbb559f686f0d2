#include <gtest/gtest.h>

#include "fightFixture.h"
#include "gameFunction/fight/stageSetup.h"
#include "gameScene/fight/endPage.h"

namespace fivefold {
namespace {

/// The end page of a won stage for one card, revealing `rewards`.
struct EndPageFixture : test::ViewFixture {
    explicit EndPageFixture(const StageRewards& rewards) {
        for (const char* file : {"endpage/playerLv/wing.png", "endpage/playerLv/title.png", "endpage/light.png",
                                 "sprite/c1.png", "mycard/c1.png"})
            screen.graphics.add(downloaded(file), {100, 100});
        for (const char* file : {"endpage/expfactor.png", "endpage/soulfactor.png", "endpage/noprise.png",
                                 "endpage/bonus1.png", "endpage/bonus2.png", "endpage/bonus3.png"})
            screen.graphics.add(downloaded(file), {56, 30});
        screen.graphics.add("black.png", {576, 1024});
        screen.graphics.add(downloaded("endpage/bg.png"), {576, 1024});
        player.team["t1"] = {1, -1, -1, -1, -1};
        newCards(player, "c1", test::shippedCatalogue(), gameSet);
        team = setMyFightingTeam(player, player.currentteam, test::shippedCatalogue(), gameSet);
        EndPageFacts facts;
        facts.cards.push_back({.slot = 0});
        page.build(*layer, team, facts);
        page.reveal(rewards, team);
    }
    /// A tap on the level-up view when it is open, else on the page.
    void tap() {
        if (!tapPicture("black.png")) tapPicture(downloaded("endpage/bg.png"));
    }

    GameSet gameSet;
    Player player;
    std::vector<Fighter> team;
    int leaves = 0;
    EndPage page{screen.stage, shelf, animSets, test::shippedCatalogue(), bitmapText, sounds, [this] { ++leaves; }};
};

TEST(EndPageTest, WithoutAnMvpNoFigureAndNoMvpMarkShow) {
    EndPageFixture fixture(StageRewards{.stageExp = 100, .mvp = std::nullopt});
    fixture.run(Millis(8000));
    EXPECT_FALSE(fixture.page.revealing());
    EXPECT_TRUE(fixture.shows(downloaded("endpage/light.png")));
    EXPECT_FALSE(fixture.shows(downloaded("sprite/c1.png")));
    EXPECT_FALSE(fixture.shows(downloaded("endpage/mvp.png")));
}

TEST(EndPageTest, TapsWaitForTheRowsAndTheLevelUpViewClosesOnlyAfterItsBanner) {
    EndPageFixture fixture(StageRewards{.stageExp = 100, .mvp = 0, .playerLevelUp = true});
    fixture.run(Millis(1300));  // The title shows; the rows have not begun.
    fixture.tap();
    EXPECT_TRUE(fixture.page.revealing());
    fixture.run(Millis(200));
    fixture.tap();  // Skips to the whole page and opens the level-up view.
    EXPECT_FALSE(fixture.page.revealing());
    ASSERT_TRUE(fixture.page.levelUpOpen());
    EXPECT_TRUE(fixture.shows(downloaded("sprite/c1.png")));  // The MVP has come in.
    // The card row lies over the level-up view's dark backdrop.
    const auto pictures = fixture.screen.stage.look().pictures;
    const auto at = [&](const std::string& file) {
        return std::find_if(pictures.begin(), pictures.end(), [&](const auto& seen) { return seen.file == file; });
    };
    ASSERT_NE(at(downloaded("mycard/c1.png")), pictures.end());
    EXPECT_GT(at(downloaded("mycard/c1.png")), at("black.png"));
    fixture.run(Millis(1000));
    fixture.tap();  // The banner still plays.
    EXPECT_TRUE(fixture.page.levelUpOpen());
    fixture.run(Millis(1000));
    fixture.tap();
    EXPECT_FALSE(fixture.page.levelUpOpen());
    EXPECT_EQ(fixture.leaves, 0);  // That tap only closed the view.
    fixture.tap();
    fixture.tap();
    EXPECT_EQ(fixture.leaves, 1);
}

TEST(EndPageTest, RewardRowsStandOneStepApartAtFullSizeWhateverTheirNumber) {
    for (const std::size_t drops : {std::size_t{0}, std::size_t{3}, std::size_t{8}}) {
        StageRewards rewards{.stageExp = 100, .mvp = 0};
        for (std::size_t k = 0; k < drops; ++k) rewards.drops.push_back(Drop{.no = "mat1", .amount = 5});
        EndPageFixture fixture(rewards);
        fixture.screen.graphics.add(downloaded("endpage/plus.png"), {40, 40});
        fixture.run(Millis(1500));
        fixture.tap();  // Every row at once, with its final number.
        std::vector<Rect> plus, numbers;
        for (const auto& seen : fixture.screen.stage.look().pictures)
            if (seen.file == downloaded("endpage/plus.png")) plus.push_back(seen.area);
        for (const auto& seen : fixture.screen.stage.look().texts)
            if (seen.text == "5" || seen.text == "100") numbers.push_back(seen.area);
        ASSERT_EQ(plus.size(), drops + 1) << drops;
        ASSERT_EQ(numbers.size(), drops + 1) << drops;
        for (std::size_t n = 0; n <= drops; ++n) {
            // Row n + 1 at (150 - 12 n, 350 + 63 n); its plus sign 50 units to the right.
            EXPECT_NEAR(plus[n].x + plus[n].width / 2, 150 - 12.0 * static_cast<double>(n) + 50, 0.01) << drops;
            EXPECT_NEAR(plus[n].y + plus[n].height / 2, 350 + 63.0 * static_cast<double>(n), 0.01) << drops;
            EXPECT_NEAR(plus[n].width, 40, 0.01) << drops;
            EXPECT_NEAR(numbers[n].height, numbers[0].height, 0.01) << drops;
        }
    }
}

TEST(EndPageTest, TheGradesFactorsAndTheBonusRowsStandBesideTheirLabels) {
    EndPageFixture fixture(StageRewards{.grade = 1.4, .stageExp = 100, .mvp = 0, .playTime = "01:15"});
    fixture.run(Millis(1500));
    fixture.tap();
    const auto area = [&](const std::string& file) {
        for (const auto& seen : fixture.screen.stage.look().pictures)
            if (seen.file == downloaded(file)) return seen.area;
        return Rect{};
    };
    std::vector<Rect> factors;
    for (const auto& seen : fixture.screen.stage.look().texts)
        if (seen.text == "1.4") factors.push_back(seen.area);
    ASSERT_EQ(factors.size(), 2u);  // Experience over soul, each after its name on its line.
    for (std::size_t k = 0; k < 2; ++k) {
        const Rect label = area(k == 0 ? "endpage/expfactor.png" : "endpage/soulfactor.png");
        ASSERT_GT(label.width, 0) << k;
        EXPECT_NEAR(label.y + label.height / 2, factors[k].y + factors[k].height / 2, 0.5) << k;
        EXPECT_LE(label.x + label.width, factors[k].x) << k;
    }
    std::vector<Rect> marks;  // Not won: stage bonuses the fixture leaves empty.
    for (const auto& seen : fixture.screen.stage.look().pictures)
        if (seen.file == downloaded("endpage/noprise.png")) marks.push_back(seen.area);
    ASSERT_EQ(marks.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
        const Rect label = area("endpage/bonus" + std::to_string(n + 1) + ".png");
        EXPECT_NEAR(marks[n].y - marks[0].y, 100.0 * static_cast<double>(n), 0.01) << n;
        EXPECT_NEAR(label.y + label.height / 2, marks[n].y + marks[n].height / 2, 0.01) << n;
        EXPECT_LE(label.x + label.width, marks[n].x) << n;
    }
    // The rows hang under the result title, and the play time stands below them at the right edge.
    const Rect title = area("endpage/resulttitle.png");
    EXPECT_LE(title.y + title.height, marks[0].y);
    Rect time;
    for (const auto& seen : fixture.screen.stage.look().texts)
        if (seen.text == "01:15") time = seen.area;
    EXPECT_GE(time.y, marks[2].y + marks[2].height);
    EXPECT_NEAR(time.x + time.width, 566, 0.5);
}

}  // namespace
}  // namespace fivefold
