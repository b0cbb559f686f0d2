#pragma once

#include <string>

#include <gtest/gtest.h>

#include "gameDataSet/support/shippedCatalogue.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/newPlayer.h"
#include "support/moment.h"

namespace fivefold::test {

/// A new account on the shipped catalogue, and a way to give it entries by catalogue id.
struct MenuRecord {
    MenuRecord()
        : player(initializePlayer("u1", "pw", aMoment, {"Pixel", "Android"}, Language::english, catalogue, gameSet)) {}

    int card(const std::string& id) { return *newCards(player, id, catalogue, gameSet); }
    int item(const std::string& id) { return *newStuff(player, id, catalogue); }
    int possession(const std::string& id) { return *newCsp(player, id, catalogue); }

    const Catalogue& catalogue = shippedCatalogue();
    GameSet gameSet = initGameSet();
    Player player;
};

struct MenuTest : testing::Test, MenuRecord {};

}  // namespace fivefold::test
