/*
 * Builds a small catalogue in memory, so that rules can be tested against fixed figures. Each
 * record is filled once and then stored under the same key in all three language tables, differing
 * only in its texts. The tables are filled first and then moved into the Catalogue.
 */
#include "support/smallCatalogue.h"

#include <fmt/format.h>

namespace fivefold::test {

namespace {

// The position here is the index into the localised tables, so the order must match theirs.
constexpr const char* languages[] = {"tra", "chs", "eng"};

// The caller's function writes the texts, because the record types do not share the same text
// fields. Key "c1" gets "c1 tra", "c1 chs" and "c1 eng".
template <class Record, class Name>
void addEverywhere(Localised<Record>& tables, const std::string& key, Record record, Name name) {
    for (int language = 0; language < 3; ++language) {
        Record copy = record;
        name(copy, fmt::format("{} {}", key, languages[language]));
        // emplace keeps the first record under a key, so adding the same key twice changes
        // nothing.
        tables[language].emplace(key, copy);
    }
}

CardRecord card(int no, int vit, int pow, int agi, int racetype, int property) {
    CardRecord card;
    card.no = no;
    card.id = fmt::format("c{}", no);
    card.bVitality = vit;
    // The in-game figures start equal to the base ones, as for a card without any growth.
    card.inGameVIT = vit;
    card.bPower = pow;
    card.inGamePOW = pow;
    card.bAgility = agi;
    card.inGameAGI = agi;
    card.hitCorrect = 250;
    card.aspd = 1.39;
    card.passiveSkill = "PS1";
    card.activeSkill = "AS1";
    card.racetype = racetype;
    card.num = 5;
    card.property = property;
    card.effect = 1;
    card.sell = 1500;
    return card;
}

void addCards(CatalogueTables& tables) {
    const auto named = [](CardRecord& record, const std::string& text) {
        record.name = text;
        record.title = text;
        record.note = text;
    };
    CardRecord empty;
    // The placeholder's id is "0" although its key is "c0"; the other cards have the same text for
    // both.
    empty.id = "0";
    empty.sell = 100;
    addEverywhere(tables.characters, "c0", empty, named);
    addEverywhere(tables.characters, "c1", card(1, 2000, 280, 150, 0, 0), named);
    addEverywhere(tables.characters, "c2", card(2, 2200, 400, 320, 0, 1), named);
    addEverywhere(tables.characters, "c3", card(3, 2100, 370, 120, 0, 0), named);
    addEverywhere(tables.characters, "c91", card(91, 1800, 300, 200, 1, 2), named);
}

void addPossessionsAndItems(CatalogueTables& tables) {
    const auto named = [](auto& record, const std::string& text) {
        record.name = text;
        record.note = text;
    };
    PossessionRecord fragment;
    fragment.id = 1;
    fragment.no = "csp1";
    fragment.switchOn = -1;
    fragment.icon = "sitem0";
    // Points at the key of the possession added below; the two must stay in step.
    fragment.composite = "csp4";
    fragment.need = 3;
    fragment.cost = 300;
    fragment.sell = 15;
    addEverywhere(tables.csp, "csp1", fragment, named);
    // Starts as a copy of the fragment, so any field set above and not set again here carries
    // over.
    PossessionRecord worn = fragment;
    worn.id = 4;
    worn.no = "csp4";
    worn.switchOn = 0;
    worn.powup = 3;
    worn.icon = "sitem3";
    worn.equip = 1;
    worn.composite = "-1";
    worn.need = worn.cost = -1;
    worn.sell = 100;
    addEverywhere(tables.csp, "csp4", worn, named);
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16}) {
        ItemRecord item;
        item.no = fmt::format("mat{}", id);
        item.id = id;
        // Items 1 to 3 get property -1, 4 to 6 get 4, and 7, 8, 9 and 16 get 0.
        item.property = id <= 3 ? -1 : id <= 6 ? 4 : 0;
        // Only items 4 and 6 carry stamina, 10 and 9999; item 5 shares their property but has 0.
        item.stamina = id == 4 ? 10 : id == 6 ? 9999 : 0;
        item.atkplus = id == 9 ? 30 : 0;
        item.sell = 50;
        addEverywhere(tables.stuffs, item.no, item, named);
    }
}

}  // namespace

Catalogue smallCatalogue() {
    CatalogueTables tables;
    addCards(tables);
    addPossessionsAndItems(tables);
    return Catalogue(std::move(tables));
}

}  // namespace fivefold::test
