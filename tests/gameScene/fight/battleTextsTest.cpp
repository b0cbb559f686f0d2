/*
 * Checks how battle dialogue is cut into pieces for gradual display and which help text each
 * language gets.
 */
#include <gtest/gtest.h>

#include "gameScene/fight/battleTexts.h"

namespace fivefold {
namespace {

// Chinese characters become one piece each, and signs or digits before one join it, as in "1.血"
// and ")和"; a closing ")" stands alone. English splits at white space, which is dropped, so blank
// text gives no pieces.
TEST(BattleTextsTest, DialogueSplitsIntoTypewriterPieces) {
    const struct {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"1.血量(綠色能量)和戰鬥勇氣值(黃色能量)",
         {"1.血", "量", "(綠", "色", "能", "量", ")和", "戰", "鬥", "勇", "氣", "值", "(黃", "色", "能", "量", ")"}},
        {"6.現在可使用的戰略點數值", {"6.現", "在", "可", "使", "用", "的", "戰", "略", "點", "數", "值"}},
        {"1.blood (green energy) and battle courage value (yellow energy)",
         {"1.blood", "(green", "energy)", "and", "battle", "courage", "value", "(yellow", "energy)"}},
        {"", {}},
        {"   ", {}},
        {"one\ntwo", {"one", "two"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitDialogue(c.text), c.pieces) << c.text;
}

TEST(BattleTextsTest, TheHelpTextFollowsTheLanguageAndFallsBackToEnglish) {
    EXPECT_TRUE(battleHelpText(Language::simplified).starts_with("1.血量(绿色能量)"));
    EXPECT_TRUE(battleHelpText(Language::traditional).starts_with("1.血量(綠色能量)"));
    const std::string english = battleHelpText(Language::unchosen);
    EXPECT_TRUE(english.starts_with("1.blood"));
    EXPECT_TRUE(english.ends_with("6.the strategic point values."));
    // Five line breaks separate six numbered lines, with none after the last.
    EXPECT_EQ(std::count(english.begin(), english.end(), '\n'), 5);
}

}  // namespace
}  // namespace fivefold
