#include <gtest/gtest.h>

#include "fightFixture.h"
#include "gameScene/fight/floatingNumbers.h"

namespace fivefold {
namespace {

/// The numbers of the landings of both sides.
struct NumbersFixture : test::ViewFixture {
    BattleEffects effects{screen.stage, scope, shelf, sounds, cosmetic};
    FloatingNumbers numbers{screen.stage, scope, effects, sounds, bitmapText, cosmetic};

    /// The heights at which the layer's numbers stand, in the order they were shown.
    std::vector<double> heights() const {
        std::vector<double> found;
        for (const auto& number : layer->children()) {
            const auto* group = dynamic_cast<const Group*>(number.get());
            if (group && group->children().size() == 2) found.push_back(group->children()[1]->y);
        }
        return found;
    }
};

TEST(FloatingNumbersTest, NumbersLandingTogetherOverOneFighterStandApart) {
    NumbersFixture fixture;
    const Point at{100, 600};
    fixture.numbers.show(*fixture.layer, Side::mine, at, 120, Blow::heal, false);
    fixture.numbers.show(*fixture.layer, Side::mine, at, 80, Blow::normal, false);
    fixture.numbers.show(*fixture.layer, Side::theirs, at, 80, Blow::normal, false);  // The other side's own stack.
    std::vector<double> heights = fixture.heights();
    ASSERT_EQ(heights.size(), 3U);
    // A blow's number sits 10 units lower than a heal's; the second one stands a step higher.
    EXPECT_DOUBLE_EQ(heights[1], heights[0] + 10 - FloatingNumbers::staggerStep);
    EXPECT_DOUBLE_EQ(heights[2], heights[0] + 10);

    fixture.run(FloatingNumbers::staggerWindow + Millis(50));
    fixture.numbers.show(*fixture.layer, Side::mine, at, 80, Blow::heal, false);
    heights = fixture.heights();
    ASSERT_EQ(heights.size(), 4U);
    EXPECT_DOUBLE_EQ(heights[3], heights[0]);  // Alone again: back on the first step.
}

TEST(FloatingNumbersTest, ANumberAndItsKindPictureStandOverTheFightersPlaceByTheirFont) {
    struct Case {
        Blow blow;
        double amount;
        Point text;  ///< From the fighter's place.
    };
    for (const Case& c : {Case{Blow::normal, 80, {5, 10 - 230}}, Case{Blow::critical, 80, {-5, 8 - 230}},
                          Case{Blow::heal, 80, {5, -230}}, Case{Blow::miss, 0, {5, 10 - 230}}}) {
        NumbersFixture fixture;
        const Point at{288, 490};
        fixture.numbers.show(*fixture.layer, Side::mine, at, c.amount, c.blow, false);
        const auto* group = dynamic_cast<const Group*>(fixture.layer->children().back().get());
        ASSERT_TRUE(group);
        ASSERT_EQ(group->children().size(), 2U);
        EXPECT_DOUBLE_EQ(group->children()[0]->x, at.x + 20);
        EXPECT_DOUBLE_EQ(group->children()[0]->y, at.y - 215);
        EXPECT_DOUBLE_EQ(group->children()[1]->x, at.x + c.text.x);
        EXPECT_DOUBLE_EQ(group->children()[1]->y, at.y + c.text.y);
    }
}

}  // namespace
}  // namespace fivefold
