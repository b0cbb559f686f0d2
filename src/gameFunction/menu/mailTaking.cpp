#include "gameFunction/menu/mailTaking.h"

#include "gameFunction/player/newEntries.h"

namespace fivefold {

namespace {

constexpr int mostEntries = 999;  ///< More in one mail is no reward but a broken one.

int* currency(Player& player, std::string_view objNo) {
    if (objNo == "mat1") return &player.mat1;
    if (objNo == "mat2") return &player.mat2;
    if (objNo == "mat3") return &player.mat3;
    return nullptr;
}

template <class Add>
Received addEntries(RewardBox box, int count, Add add) {
    Received received{box, {}};
    for (int i = 0; i < count; ++i) received.posIds.push_back(*add());
    return received;
}

}  // namespace

Received receiveReward(Player& player, std::string_view objNo, int count, const Catalogue& catalogue,
                       const GameSet& gameSet) {
    if (count < 1 || objNo.empty() || objNo == "0") return {};
    if (int* amount = currency(player, objNo)) {
        *amount += count;
        return {RewardBox::currency, {}};
    }
    if (count > mostEntries) return {};
    const auto language = languageOf(player);
    // Looked up first, so that a key the catalogue lacks adds nothing at all.
    if (objNo.starts_with("ma")) {
        if (!catalogue.getStuff(objNo, language)) return {};
        return addEntries(RewardBox::items, count, [&] { return newStuff(player, objNo, catalogue); });
    }
    if (objNo.starts_with("cs")) {
        if (!catalogue.getCsp(objNo, language)) return {};
        return addEntries(RewardBox::possessions, count, [&] { return newCsp(player, objNo, catalogue); });
    }
    if (objNo.starts_with("c")) {
        // The empty-slot card is no card to own.
        const auto record = catalogue.getCharAttr(objNo, language);
        if (!record || record->no <= 0) return {};
        return addEntries(RewardBox::cards, count, [&] { return newCards(player, objNo, catalogue, gameSet); });
    }
    return {};
}

}  // namespace fivefold
