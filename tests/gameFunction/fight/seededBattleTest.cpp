/*
 * Plays seeded battles in three modes and checks what must hold whatever was drawn: one end,
 * nothing but ClearOver after it, and finite, sensible numbers. fight() builds and plays one
 * battle and boils it down to an Outcome. The test compares the Outcomes of the same seed at two
 * frame rates, so a result that depends on the size of the time steps shows up.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "gameFunction/fight/sampleBattles.h"

namespace fivefold {
namespace {

using test::Mode;

// play() stops at half of this once the battle is over, so a fight that ends early is watched for
// ten minutes.
constexpr Millis limit = 20min;

bool finite(const Fighter& f) {
    for (double value : {f.hp, f.maxHp, f.damage, f.avoid, f.crit, f.totalDamage, f.totalHurt, f.totalHeal}) {
        if (!std::isfinite(value)) return false;
    }
    // Hp is left out here because a fallen fighter may be below zero.
    return f.damage >= 0 && f.avoid >= 0 && f.crit >= 0 && (!f.skill || f.skill->cost >= 0);
}

struct Outcome {
    BattleResult result;
    double theirHp = 0;
    std::size_t events = 0;
    // Compares doubles exactly and on purpose without a tolerance: the same battle must give the
    // same bits at any frame rate. Of the events only the number is compared.
    bool operator==(const Outcome& o) const {
        return result.won == o.result.won && result.bySkill == o.result.bySkill &&
               result.playSeconds == o.result.playSeconds && result.gauge == o.result.gauge && theirHp == o.theirHp &&
               events == o.events;
    }
};

Outcome fight(Mode mode, std::uint64_t seed, double framesPerSecond) {
    test::SampleMaker maker(seed);
    // The battle rolls from a stream of its own, so its rolls cannot shift the taps drawn from the
    // maker.
    SeededRandom random(seed * 7 + 1);
    auto battle = maker.battle(mode, random);
    const auto taps = maker.taps(limit);
    std::vector<TimedEvent> events;
    test::play(*battle, taps, framesPerSecond, limit, &events);

    EXPECT_TRUE(battle->finished()) << "seed " << seed;
    const auto ended =
        std::find_if(events.begin(), events.end(), [](auto& e) { return std::holds_alternative<Ended>(e.event); });
    EXPECT_NE(ended, events.end()) << "seed " << seed;
    // Guards the step to ended + 1, which would be undefined if no end was found.
    if (ended != events.end()) {
        EXPECT_EQ(
            std::count_if(events.begin(), events.end(), [](auto& e) { return std::holds_alternative<Ended>(e.event); }),
            1);
        for (auto after = ended + 1; after != events.end(); ++after) {
            EXPECT_TRUE(std::holds_alternative<ClearOver>(after->event))
                << "seed " << seed << ": event " << after->event.index() << " after the end";
        }
    }
    Outcome outcome{battle->result(), 0, events.size()};
    for (Side side : {Side::mine, Side::theirs}) {
        for (const Fighter& f : battle->side(side).fighters) {
            EXPECT_TRUE(finite(f)) << "seed " << seed << " " << f.id;
            // A plain sum over the side that includes negative hp, so a difference in the size of
            // the last blow shows too.
            if (side == Side::theirs) outcome.theirHp += f.hp;
        }
    }
    return outcome;
}

class SeededBattleTest : public testing::TestWithParam<Mode> {};

TEST_P(SeededBattleTest, EndsOnceWithFiniteNumbersAtAnyFrameRate) {
    // Forty seeds at two rates make 80 battles per mode. The seed in the messages is enough to
    // repeat one.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const Outcome slow = fight(GetParam(), seed, 30);
        const Outcome fast = fight(GetParam(), seed, 144);
        EXPECT_TRUE(slow == fast) << "seed " << seed << ": " << slow.result.playSeconds << " s against "
                                  << fast.result.playSeconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SeededBattleTest, testing::Values(Mode::stage, Mode::raid, Mode::pvp));

}  // namespace
}  // namespace fivefold
