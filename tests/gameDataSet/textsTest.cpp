/*
 * Walks the shipped catalogue's tables and checks that the texts a player sees are there, are
 * valid UTF-8 and differ between languages. The first test hands each table, with pointers to its
 * text fields, to one template that loops over languages, rows and fields. The other tests go
 * through the catalogue's lookups by key and language, and also check where the numbered tutorial
 * steps and hints end.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

using test::everyLanguage;
using test::shippedCatalogue;

/// Every row of a table names its content in each language.
template <class Record, class... Texts>
void expectTexts(const Localised<Record>& tables, const char* table, std::set<std::string> exempt, Texts... texts) {
    for (const auto language : everyLanguage) {
        // Languages count from 1 and the tables from 0, hence the minus 1.
        for (const auto& [key, record] : tables[static_cast<int>(language) - 1]) {
            if (exempt.contains(key)) continue;
            // The pack expands to a list of pointers to the record's own strings, so the fields
            // named in one call must share one type.
            for (const auto* text : {&(record.*texts)...}) {
                EXPECT_FALSE(text->empty()) << table << " " << key << " in language " << static_cast<int>(language);
                EXPECT_TRUE(utf8::valid(*text)) << table << " " << key;
            }
        }
    }
}

TEST(Texts, EveryShownTextIsThereInEachLanguage) {
    const auto& tables = shippedCatalogue().tables();
    // Card c0 is the only row in any table that is let off; the other calls exempt nothing.
    expectTexts(tables.characters, "card", {"c0"}, &CardRecord::name, &CardRecord::title, &CardRecord::note);
    expectTexts(tables.chaabilies, "passive", {}, &PassiveRecord::name, &PassiveRecord::note);
    expectTexts(tables.chaskills, "skill", {}, &SkillRecord::name, &SkillRecord::note);
    expectTexts(tables.csp, "possession", {}, &PossessionRecord::name, &PossessionRecord::note);
    expectTexts(tables.stuffs, "item", {}, &ItemRecord::name, &ItemRecord::note);
    expectTexts(tables.maps, "map", {}, &MapRecord::name);
    expectTexts(tables.mainStages, "main stage", {}, &StageRecord::name);
    expectTexts(tables.branchStages, "branch stage", {}, &StageRecord::name);
    expectTexts(tables.enemyskill, "enemy skill", {}, &EnemySkillRecord::name, &EnemySkillRecord::note);
    expectTexts(tables.hint, "hint", {}, &Hint::title, &Hint::content);
}

TEST(Texts, NamesAreTranslated) {
    const auto& catalogue = shippedCatalogue();
    const auto traditional = catalogue.getCharAttr("c1", Language::traditional)->name;
    const auto english = catalogue.getCharAttr("c1", Language::english)->name;
    EXPECT_NE(traditional, english);
    EXPECT_NE(catalogue.getMap("map01", Language::simplified)->name,
              catalogue.getMap("map01", Language::english)->name);
    EXPECT_NE(catalogue.getHint("h1", Language::traditional)->content,
              catalogue.getHint("h1", Language::english)->content);
}

TEST(Texts, TheTutorialsStepsAndHints) {
    const auto& catalogue = shippedCatalogue();
    // The comparison below works both ways: a step in this set must have dialogue, and a step
    // outside it must have none.
    const std::set<int> spoken = {1, 2, 4, 6, 7, 8, 19, 20, 24, 25, 26, 29, 31, 39, 40, 48, 49, 55};
    for (const auto language : everyLanguage) {
        for (int no = 1; no <= 55; ++no) {
            const auto step = catalogue.getTeach("t" + std::to_string(no), language);
            // An ASSERT, since the lines after it dereference the step.
            ASSERT_TRUE(step) << no;
            EXPECT_EQ(step->no, no);
            EXPECT_EQ(step->battle, no == 5) << no;
            EXPECT_EQ(!step->dialogue.empty(), spoken.contains(no)) << "t" << no;
        }
        // One key past the last must find nothing, so a step added to the data fails here until
        // the bounds are raised.
        EXPECT_TRUE(catalogue.getTeach("t56", language).nothing());
        for (int no = 1; no <= 16; ++no) EXPECT_TRUE(catalogue.getHint("h" + std::to_string(no), language)) << no;
        EXPECT_TRUE(catalogue.getHint("h17", language).nothing());
    }
}

}  // namespace
}  // namespace fivefold
