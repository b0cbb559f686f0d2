/*
 * Builds the texts, star counts, picture paths and grid tiles the collection menus show for owned
 * cards, possessions and items. The text functions ask the catalogue first, and the overloads that
 * take an owned entry fall back to what that entry carries. Nothing is cached here, so a change of
 * language shows at the next call.
 */
#include "gameScene/menu/collection/entryTexts.h"

#include "gameFunction/player/cardStats.h"

namespace fivefold {

EntryTexts textsOf(const Catalogue& catalogue, const OwnedCard& card, Language language) {
    // The note stays empty for a card, whether or not a record is found.
    const auto record = catalogue.getCharAttr(card.id, language);
    return {record ? record->name : card.name, {}};
}

std::array<int, 3> cardStars(const Catalogue& catalogue, const OwnedCard& card) {
    const auto record = catalogue.getCharAttr(card.id, Language::english);
    // The empty braces give three zeros, so an unknown card lights no star.
    if (!record) return {};
    // This picks the overload that takes a record, so the function does not call itself.
    const StarRating stars = cardStars(*record);
    return {stars.vit, stars.pow, stars.agi};
}

EntryTexts possessionTexts(const Catalogue& catalogue, const std::string& key, Language language) {
    const auto record = catalogue.getCsp(key, language);
    return record ? EntryTexts{record->name, record->note} : EntryTexts{};
}

EntryTexts textsOf(const Catalogue& catalogue, const OwnedPossession& possession, Language language) {
    EntryTexts texts = possessionTexts(catalogue, possession.no, language);
    // The test is on the name, not on the record: a record with an empty name is replaced too, its
    // note included.
    if (texts.name.empty()) texts = {possession.name, possession.note};
    return texts;
}

EntryTexts textsOf(const Catalogue& catalogue, const OwnedItem& item, Language language) {
    const auto record = catalogue.getStuff(item.no, language);
    return record ? EntryTexts{record->name, record->note} : EntryTexts{item.name, item.note};
}

std::string itemPicture(const OwnedItem& item) {
    return "appDownload/boxmenu/stuff/" + item.no + ".png";
}

GridEntry cardEntry(const OwnedCard& card, std::string title, std::string caption) {
    // The frame's file name joins the two numbers with no separator: racetype 2 and property 3
    // give "l23.png".
    return {.posId = card.posId,
            .title = std::move(title),
            .caption = std::move(caption),
            .icon = "appDownload/teammenu/listzone/" + card.id + ".png",
            .frame =
                "appDownload/teammenu/frame/l" + std::to_string(card.racetype) + std::to_string(card.property) + ".png",
            .mask = "appDownload/teammenu/teamlistmask.png"};
}

}  // namespace fivefold
