/*
 * Pins chosen rows of the shipped catalogue to literal figures, so that a change in the data or in
 * how a field is read shows up as a named mismatch. Expected values sit in small local tables, and
 * loops build the keys, look each row up and compare it field by field. Where only the
 * completeness of a family matters, the tests check that its ids are found and leave the figures
 * open. Changing one of the pinned rows in the data means changing it here as well.
 */
#include <optional>

#include <gtest/gtest.h>

#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

using test::everyLanguage;
using test::shippedCatalogue;

constexpr auto english = Language::english;

TEST(TellingRows, Cards) {
    // Rows are filled by position, so the order of the members must match the literals below. aspd
    // is a double and is therefore compared on its own, outside the integer arrays.
    struct Row {
        const char* key;
        int vit, pow, agi, hp, damage, avoid, crit;
        double aspd;
        const char *passive, *skill;
        int num, property, effect;
    };
    for (const auto& row : {Row{"c1", 2000, 280, 150, 12840, 534, 81, 237, 1.39, "PS1", "AS1", 5, 0, 1},
                            Row{"c2", 2200, 400, 320, 14400, 784, 321, 655, 1.47, "PS16", "AS2", 3, 1, 2},
                            Row{"c3", 2100, 370, 120, 13710, 690, 48, 238, 1.45, "PS10", "AS1", 5, 0, 4}}) {
        const auto card = shippedCatalogue().getCharAttr(row.key, english);
        ASSERT_TRUE(card) << row.key;
        // Adding 1 to the key skips its letter, so "c3" must have the number 3. The id keeps the
        // letter, unlike that of the card under c0, whose id is "0".
        EXPECT_EQ(card->no, std::stoi(row.key + 1));
        EXPECT_EQ(card->id, row.key);
        EXPECT_EQ((std::array{card->bVitality, card->bPower, card->bAgility}), (std::array{row.vit, row.pow, row.agi}));
        EXPECT_EQ((std::array{card->hp, card->damage, card->avoid, card->crit}),
                  (std::array{row.hp, row.damage, row.avoid, row.crit}))
            << row.key;
        // In these rows the in-game vitality equals the base vitality, so one expected figure
        // serves both fields.
        EXPECT_EQ(card->inGameVIT, row.vit);
        EXPECT_EQ(card->hitCorrect, 250);
        EXPECT_DOUBLE_EQ(card->aspd, row.aspd);
        EXPECT_EQ(card->passiveSkill, row.passive);
        EXPECT_EQ(card->activeSkill, row.skill);
        EXPECT_EQ(card->racetype, 0);
        EXPECT_EQ(card->num, row.num);
        EXPECT_EQ(card->property, row.property);
        // effect is optional in a card; the comparison holds only if it is present and has this
        // value.
        EXPECT_EQ(card->effect, row.effect);
        EXPECT_EQ(card->sell, 1500);
    }
    // The first card of a new account and the first stage's bonus card.
    EXPECT_TRUE(shippedCatalogue().getCharAttr("c91", Language::unchosen));
    EXPECT_TRUE(shippedCatalogue().getCharAttr("c92", english));
}

TEST(TellingRows, PassivesAndSkills) {
    const auto& catalogue = shippedCatalogue();
    const auto hps10 = catalogue.getAbiliesAttr("HPS10", english);
    ASSERT_TRUE(hps10);
    // As text, "HPS10" sorts directly after "HPS1" and before any "HPS2", so adding a key can
    // shift the numbers of those behind it.
    EXPECT_EQ(hps10->no, 2);  // Numbered in the text order of the keys.
    EXPECT_EQ((std::array{hps10->switchOn, hps10->damage, hps10->atkup, hps10->keeptime, hps10->cooldown}),
              (std::array{1, 550, -40, 5, 30}));
    const auto hps1 = catalogue.getAbiliesAttr("HPS1", english);
    EXPECT_EQ((std::array{hps1->target, hps1->bc, hps1->powup, hps1->vitup, hps1->agiup, hps1->cooldown}),
              (std::array{2, -100, 10, 10, 10, 25}));
    const auto has4 = catalogue.getSkillAttr("HAS4", english);
    ASSERT_TRUE(has4);
    EXPECT_EQ((std::array{has4->combolv, has4->bdamage, has4->damage, has4->bc, has4->stun, has4->target,
                          has4->strategypoint, has4->atkcount}),
              (std::array{2, 520, 520, 800, 3, 4, 2800, 1}));
    // Only the presence of these skills is checked; their figures may change without failing here.
    for (const char* special : {"AS3", "AS4", "AS6", "AS16", "AS17", "AS18", "AS19", "AS20"}) {
        EXPECT_TRUE(catalogue.getSkillAttr(special, english)) << special;
    }
}

TEST(TellingRows, PossessionsAndItems) {
    const auto& catalogue = shippedCatalogue();
    const auto csp1 = catalogue.getCsp("csp1", english);
    ASSERT_TRUE(csp1);
    EXPECT_EQ((std::array{csp1->id, csp1->switchOn, csp1->target, csp1->keeptime, csp1->equip, csp1->need, csp1->cost,
                          csp1->sell}),
              (std::array{1, -1, -1, -1, 0, 3, 300, 15}));
    // composite holds the key of another possession. The chain stops at csp4, whose own composite
    // is the text "-1", and there need and cost are -1 too.
    EXPECT_EQ(csp1->composite, "csp4");
    const auto csp4 = catalogue.getCsp("csp4", english);
    EXPECT_EQ(csp4->composite, "-1");
    EXPECT_EQ((std::array{csp4->switchOn, csp4->powup, csp4->equip, csp4->need, csp4->cost, csp4->sell}),
              (std::array{0, 3, 1, -1, -1, 100}));
    EXPECT_EQ(catalogue.getCsp("csp5", english)->hpheal, 5);
    EXPECT_EQ(catalogue.getCsp("csp5", english)->switchOn, 3);

    struct Item {
        int id, property, stamina, sell;
    };
    const Item items[] = {{1, -1, 0, 0},   {2, -1, 0, 0},     {3, -1, 0, 0}, {4, 4, 10, 50},
                          {5, 4, 30, 150}, {6, 4, 9999, 350}, {7, 3, 0, 100}};
    for (const auto& [id, property, stamina, sell] : items) {
        // The number in an item's key isn't padded and equals the id in its record: mat6 has id 6.
        const auto item = catalogue.getStuff("mat" + std::to_string(id), english);
        ASSERT_TRUE(item) << id;
        EXPECT_EQ((std::array{item->id, item->property, item->stamina, item->sell}),
                  (std::array{id, property, stamina, sell}))
            << id;
    }
    // For these five only the sign is fixed: each must raise its own attribute, by whatever
    // amount.
    EXPECT_GT(catalogue.getStuff("mat8", english)->hpplus, 0);
    EXPECT_GT(catalogue.getStuff("mat9", english)->atkplus, 0);
    EXPECT_GT(catalogue.getStuff("mat10", english)->avoplus, 0);
    EXPECT_GT(catalogue.getStuff("mat11", english)->critplus, 0);
    EXPECT_GT(catalogue.getStuff("mat12", english)->hitplus, 0);
    for (int id = 1; id <= 31; ++id) {
        // mat13 is passed over, so neither its presence nor its absence is asserted.
        if (id != 13) {
            EXPECT_TRUE(catalogue.getStuff("mat" + std::to_string(id), english)) << id;
        }
    }
}

TEST(TellingRows, EnemiesAndTheirSkills) {
    const auto& catalogue = shippedCatalogue();
    // Pairs of hp and damage for e1 to e17 in order, so figures[0] belongs to e1.
    const std::pair<int, int> figures[] = {{6175, 840},   {7962, 1011},  {9750, 1182},  {11537, 1353}, {13325, 1524},
                                           {15112, 1695}, {16900, 1244}, {18687, 1866}, {20475, 2208}, {24050, 2550},
                                           {7101, 840},   {9156, 1011},  {11212, 1182}, {13267, 1353}, {15323, 1524},
                                           {17378, 1695}, {19435, 1244}};
    // The bound repeats the length of figures; a row added there is not checked until this number
    // grows with it.
    for (int i = 0; i < 17; ++i) {
        const auto enemy = catalogue.getEnemAttr("e" + std::to_string(i + 1));
        ASSERT_TRUE(enemy) << i + 1;
        EXPECT_EQ(std::pair(enemy->hp, enemy->damage), figures[i]) << i + 1;
        // These five values are the same for all seventeen enemies.
        EXPECT_EQ((std::array{enemy->avoid, enemy->crit, enemy->hitCorrect, enemy->bc, enemy->Lv}),
                  (std::array{500, 7, 250, 30, 1}));
        EXPECT_DOUBLE_EQ(enemy->atkspeed, 0.8);
    }
    // Keys are case-sensitive: e1 was found above, E1 is not.
    EXPECT_TRUE(catalogue.getEnemAttr("E1").nothing());
    // Both families run from 1 without a gap, at least as far as the stages name them.
    const auto& tables = catalogue.tables();
    // At least 67 ids must exist, and more if the table is larger. With 70 rows, e1 to e70 would
    // all have to be found, which leaves no room for a key outside the run. The explicit int is
    // needed because std::ssize has another type than 67.
    for (int i = 1; i <= std::max<int>(67, std::ssize(tables.enemycharacters)); ++i) {
        EXPECT_TRUE(catalogue.getEnemAttr("e" + std::to_string(i))) << i;
    }

    // The first rows are special skills: the battle reads their effect and only the fields named here.
    struct Skill {
        int keeptime, effect;
        // Left out of an initialiser, this is nullopt and the comparison of damage and target is
        // skipped. Only EAS4 sets it, to 20 and 1.
        std::optional<std::array<int, 2>> damageAndTarget;
    };
    const Skill skills[] = {{10, 13}, {8, 13}, {10, 13}, {15, 13, std::array{20, 1}},
                            {0, 15},  {0, 15}, {0, 15},  {0, 15}};
    // Enemy skills are kept per language, so the same figures have to be found in each of the
    // three.
    for (const auto language : everyLanguage) {
        for (int i = 0; i < 8; ++i) {
            const auto skill = catalogue.getEnemySkill("EAS" + std::to_string(i + 1), language);
            ASSERT_TRUE(skill) << i + 1;
            const auto& [keeptime, effect, damageAndTarget] = skills[i];
            EXPECT_EQ((std::array{skill->keeptime, skill->effect}), (std::array{keeptime, effect})) << "EAS" << i + 1;
            if (damageAndTarget) {
                EXPECT_EQ((std::array{skill->damage, skill->target}), *damageAndTarget) << "EAS" << i + 1;
            }
            EXPECT_EQ(skill->atkcount, 1);
        }
        EXPECT_TRUE(catalogue.getEnemySkill("", language).nothing());
        // The bound comes from the table at index 2, yet the lookups use the language of the outer
        // loop, so the other languages must have the same run of ids.
        for (int i = 1; i <= std::max<int>(44, std::ssize(tables.enemyskill[2])); ++i) {
            EXPECT_TRUE(catalogue.getEnemySkill("EAS" + std::to_string(i), language)) << i;
        }
    }
}

TEST(TellingRows, StoryEffects) {
    // Position i belongs to the effect "e" + i, starting at e0. These keys look like the enemies'
    // but are a separate family, told apart only by the lookup called. Sounds may repeat: e0 and
    // e13 share sound1.
    const char* sounds[] = {"sound1", "sound2", "sound7", "", "",        "",       "",        "sound4",
                            "sound5", "sound6", "",       "", "sound15", "sound1", "sound20", "sound6"};
    for (int i = 0; i < 16; ++i) {
        const auto effect = shippedCatalogue().getStorySet("e" + std::to_string(i));
        ASSERT_TRUE(effect) << i;
        EXPECT_EQ(effect->sound, sounds[i]) << i;
    }
}

}  // namespace
}  // namespace fivefold
