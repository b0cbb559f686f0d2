#pragma once

#include <array>
#include <string>

#include "gameDataSet/catalogue.h"
#include "gameFunction/player/ownedEntries.h"
#include "gameScene/shared/menuKit/tileGrid.h"

namespace fivefold {

// Owned entries keep no texts of their own: their names and notes are the catalogue's, in the player's language.

/// The name and the note of an owned card, possession or item; empty for one the catalogue lacks.
struct EntryTexts {
    std::string name;
    std::string note;
};
EntryTexts textsOf(const Catalogue& catalogue, const OwnedCard& card, Language language);
/// The stars of a card's pop-up, VIT, POW and AGI, each from 1 to 5: one for every 1000 VIT or 200 POW or AGI of
/// the card's first level, and one more; none for a card the catalogue lacks.
std::array<int, 3> cardStars(const Catalogue& catalogue, const OwnedCard& card);
EntryTexts textsOf(const Catalogue& catalogue, const OwnedPossession& possession, Language language);
EntryTexts textsOf(const Catalogue& catalogue, const OwnedItem& item, Language language);
/// An item's picture, as the box, its pop-up and the strengthening slots show it.
std::string itemPicture(const OwnedItem& item);
/// A card's tile in the card grids: its list picture in its frame, clipped by the list mask.
GridEntry cardEntry(const OwnedCard& card, std::string title, std::string caption);
/// The catalogue record of a possession by its key, such as the one a card wears.
EntryTexts possessionTexts(const Catalogue& catalogue, const std::string& key, Language language);

}  // namespace fivefold
