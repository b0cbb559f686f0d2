/*
 * Checks what a tile in the item and possession lists may do in each picking mode. Entries are
 * granted to a new account, looked up by the `posId` the grant returns, and passed to the filter
 * functions. Those answer from the entry and the mode, while `canCompose` needs the whole record
 * because it counts matching fragments.
 */
#include "gameFunction/menu/collectionFilters.h"
#include "gameFunction/player/ownedLists.h"
#include "menu/menuFixture.h"

namespace fivefold {
namespace {

struct CollectionFiltersTest : test::MenuTest {
    // Grants a new item on every call. The reference holds only until the next grant, which may
    // move the vector's elements.
    const OwnedItem& itemEntry(const std::string& id) { return player.myStuff[*findStuff(player, item(id))]; }
};

TEST_F(CollectionFiltersTest, ItemsAreUsedInTheBoxAndPickedForStrengtheningByProperty) {
    struct Case {
        const char* item;
        bool usable;
        bool pickable;
    };
    // "mat16" is of property 0: the picker takes it, as the tutorial's strengthening needs; only the draughts, of
    // property 4, are kept out, so gold (-1) goes in for nothing.
    for (const auto& [id, usable, pickable] :
         {Case{"mat4", true, false}, Case{"mat6", true, false}, Case{"mat16", false, true}, Case{"mat20", false, true},
          Case{"mat9", false, true}, Case{"mat31", false, true}, Case{"mat1", false, true}}) {
        const auto& entry = itemEntry(id);
        EXPECT_EQ(itemActionEnabled(entry, PickingMode::box), usable) << id;
        EXPECT_EQ(itemActionEnabled(entry, PickingMode::strengthening), pickable) << id;
        EXPECT_EQ(itemDimmed(entry, PickingMode::strengthening), !pickable) << id;
        EXPECT_FALSE(itemDimmed(entry, PickingMode::box)) << id;
    }
}

TEST_F(CollectionFiltersTest, FragmentsComposeAndOnlyWholePossessionsAreWorn) {
    // Granted before the references below are taken, since growing `myCsp` could leave them
    // dangling.
    const int wornPosId = possession("csp4");
    const auto& fragment = player.myCsp.front();
    const auto& worn = player.myCsp[*findCsp(player, wornPosId)];
    EXPECT_EQ(possessionPopUp(fragment, PickingMode::box), PossessionPopUp::compose);
    EXPECT_EQ(possessionPopUp(worn, PickingMode::box), PossessionPopUp::sell);
    EXPECT_EQ(possessionPopUp(worn, PickingMode::equipping), PossessionPopUp::equip);
    EXPECT_TRUE(possessionDimmed(fragment, PickingMode::equipping));
    EXPECT_FALSE(possessionOpens(fragment, PickingMode::equipping));
    EXPECT_TRUE(possessionOpens(fragment, PickingMode::box));
    EXPECT_TRUE(possessionOpens(worn, PickingMode::equipping));

    EXPECT_TRUE(canCompose(player, 1));  // Three "csp1" of the three needed.
    // Two fragments of the needed three remain, so `posId` 2 no longer composes. `fragment` and
    // `worn` must not be used after this erase, which shifts the elements.
    player.myCsp.erase(player.myCsp.begin());
    EXPECT_FALSE(canCompose(player, 2));
    EXPECT_FALSE(canCompose(player, wornPosId));
    EXPECT_FALSE(canCompose(player, 99));
}

}  // namespace
}  // namespace fivefold
