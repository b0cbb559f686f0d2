/*
 * Checks what holds for catalogue lookups in general: which keys answer, what an unusable language
 * value gives, whether a result is independent of the stored row, and which fields may differ
 * between languages. The tests share the one catalogue that shippedCatalogue() returns by const
 * reference, so none of them may depend on having changed it. Two kinds of access meet here:
 * lookups by key and language, and the raw tables, which are indexed by the language's number less
 * one.
 */
#include <gtest/gtest.h>

#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

using test::everyLanguage;
using test::shippedCatalogue;

TEST(LookupRules, TheEmptySlotCardHasItsOwnId) {
    const auto& catalogue = shippedCatalogue();
    // The lookup key and the record's id differ for this card: "c0" finds it, while its own id "0"
    // finds nothing. An id read from a card is therefore not in every case a key that leads back
    // to it.
    const auto empty = catalogue.getCharAttr("c0", Language::english);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->id, "0");
    EXPECT_EQ(empty->sell, 100);
    EXPECT_EQ(empty->effect, std::nullopt);
    EXPECT_TRUE(catalogue.getCharAttr("0", Language::english).nothing());
    // The card exists but neither of its skill ids leads to a row, so a successful card lookup
    // doesn't promise that the skill lookups after it succeed.
    EXPECT_TRUE(catalogue.getAbiliesAttr(empty->passiveSkill, Language::english).nothing());
    EXPECT_TRUE(catalogue.getSkillAttr(empty->activeSkill, Language::english).nothing());
}

TEST(LookupRules, EveryLookupIsTheCallersOwnCopy) {
    const auto& catalogue = shippedCatalogue();
    auto first = catalogue.getCharAttr("c1", Language::traditional);
    auto second = catalogue.getCharAttr("c1", Language::traditional);
    // Writing through one result must leave the second result and a fresh lookup at 12840. A
    // lookup that handed out a pointer to the shared row would fail here.
    first->hp = 1;
    EXPECT_EQ(second->hp, 12840);
    EXPECT_EQ(catalogue.getCharAttr("c1", Language::traditional)->hp, 12840);
    auto drop = catalogue.getBranchStageItem("s01_1", Language::english);
    drop->amount = 9999;
    EXPECT_EQ(catalogue.getBranchStageItem("s01_1", Language::english)->amount, 125);
}

TEST(LookupRules, WithoutALanguageOnlyCardsPossessionsAndItemsAnswer) {
    const auto& catalogue = shippedCatalogue();
    // Values outside the real languages matter because the tables are indexed by number less one:
    // 0 would land at -1 and 7 at 6. Cards, possessions and items answer with their English row
    // instead.
    for (const auto language : {Language::unchosen, static_cast<Language>(0), static_cast<Language>(7)}) {
        EXPECT_EQ(*catalogue.getCharAttr("c1", language), *catalogue.getCharAttr("c1", Language::english));
        EXPECT_EQ(*catalogue.getCsp("csp1", language), *catalogue.getCsp("csp1", Language::english));
        EXPECT_EQ(*catalogue.getStuff("mat1", language), *catalogue.getStuff("mat1", Language::english));
        EXPECT_TRUE(catalogue.getCharAttr("c119", language).nothing());
        EXPECT_TRUE(catalogue.getSkillAttr("AS1", language).empty());
        EXPECT_TRUE(catalogue.getAbiliesAttr("PS1", language).empty());
        EXPECT_TRUE(catalogue.getMap("map01", language).empty());
        EXPECT_TRUE(catalogue.getMainStage("nothing", language).empty());
        EXPECT_TRUE(catalogue.getStageItem("m01_1", language).empty());
        EXPECT_TRUE(catalogue.getEnemySkill("EAS4", language).empty());
        EXPECT_TRUE(catalogue.getTeach("t1", language).empty());
        EXPECT_TRUE(catalogue.getHint("h1", language).empty());
        EXPECT_TRUE(catalogue.getStory("m01_0", language).empty());
        EXPECT_EQ(catalogue.getEnemAttr("e1")->hp, 6175);  // No language at all.
        EXPECT_EQ(catalogue.getStorySet("e9")->sound, "sound6");
    }
}

TEST(LookupRules, TheStoryIsToldInChineseOnly) {
    const auto& catalogue = shippedCatalogue();
    EXPECT_TRUE(catalogue.getStory("m01_0", Language::english).empty());
    const auto traditional = catalogue.getStory("m01_0", Language::traditional);
    const auto simplified = catalogue.getStory("m01_0", Language::simplified);
    // Both results are dereferenced below, so the test has to stop here if either is missing.
    ASSERT_TRUE(traditional && simplified);
    EXPECT_EQ(traditional->pic, simplified->pic);
    EXPECT_EQ(traditional->background, simplified->background);
    EXPECT_EQ(traditional->music, simplified->music);
    EXPECT_NE(traditional->dialogue, simplified->dialogue);
    // The story effects run from e0 to e15, which makes e16 the first id past the end.
    EXPECT_TRUE(catalogue.getStorySet("e16").nothing());
    EXPECT_TRUE(catalogue.getStorySet("").nothing());
}

/// The record with its texts emptied: what must be equal in every language.
template <class Record, class... Texts>
Record withoutTexts(Record record, Texts... texts) {
    ((record.*texts).clear(), ...);
    // The record came in by value, so the clearing above worked on a copy and the catalogue keeps
    // its texts. The fold over the comma calls clear() once for each member pointer passed.
    return record;
}

TEST(LookupRules, LanguagesDifferInTheirTextsAlone) {
    const auto& catalogue = shippedCatalogue();
    const auto& tables = catalogue.tables();
    for (const auto language : everyLanguage) {
        const auto index = static_cast<int>(language) - 1;
        // The keys come from the language's own table and the comparison row from the English
        // lookup, so a card must be found under the same key in both.
        for (const auto& [key, card] : tables.characters[index]) {
            EXPECT_EQ(withoutTexts(card, &CardRecord::title, &CardRecord::name, &CardRecord::note),
                      withoutTexts(*catalogue.getCharAttr(key, Language::english), &CardRecord::title,
                                   &CardRecord::name, &CardRecord::note))
                << key;
        }
        for (const auto& [key, skill] : tables.chaskills[index]) {
            const auto english = *catalogue.getSkillAttr(key, Language::english);
            EXPECT_EQ(withoutTexts(skill, &SkillRecord::cname, &SkillRecord::name, &SkillRecord::note),
                      withoutTexts(english, &SkillRecord::cname, &SkillRecord::name, &SkillRecord::note));
        }
        // No texts are cleared for these two rows: the whole record has to match.
        EXPECT_EQ(*catalogue.getBranchStageEnemy("s02_5", language),
                  *catalogue.getBranchStageEnemy("s02_5", Language::english));
        EXPECT_EQ(*catalogue.getStageSet("m06", language), *catalogue.getStageSet("m06", Language::english));
    }
}

}  // namespace
}  // namespace fivefold
