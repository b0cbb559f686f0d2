#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "assetBuilder/core/contactSheet.h"
#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/figures/figureJobs.h"
#include "gameAnimSet/fighter/fighterSheetList.h"
#include "gameAnimSet/sheetDescriptor.h"

namespace fivefold {

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Cuts each named frame out of a built sheet into the scratch folder, for the overview pictures.
std::vector<ContactItem> cutFrames(const fs::path& sheetBase, const std::vector<std::string>& names,
                                   const fs::path& scratch, const std::string& labelPrefix) {
    const SheetDescriptor descriptor =
        readSheetDescriptor(readAll(sheetBase.string() + ".json"), sheetBase.string() + ".json");
    const Canvas picture = readPng(sheetBase.string() + ".png");
    std::vector<ContactItem> items;
    for (const auto& name : names) {
        const auto position = descriptor.frameIndex(name);
        if (!position) continue;
        const auto& frame = descriptor.frames[*position - 1];
        const fs::path file = scratch / (sheetBase.filename().string() + "-" + name + ".png");
        writePng(picture.crop(PixelBox{frame.x, frame.y, frame.width, frame.height}), file);
        items.push_back({labelPrefix + name, file});
    }
    return items;
}

std::string cardName(const nlohmann::json& cards, const std::string& id) {
    if (!cards.contains(id)) return "";
    return cards[id]["name"].value("eng", "");
}

/// Each kind of card picture for a few cards, and the card art of every card.
void cardContactSheets(const BuildSettings& settings, const fs::path& folder, const nlohmann::json& cards) {
    const std::vector<std::string> kinds{
        "cardInformation/cards", "story/people",     "faceme", "facehe", "mycard", "getpeople", "pvp/head",
        "teammenu/listzone",     "teammenu/teamzone"};
    std::vector<ContactRow> rows;
    std::vector<ContactItem> art;
    for (const auto& [id, card] : cards.items()) {
        if (id == "c0") continue;
        const fs::path cardArt = settings.outFolder / settings.common("cardInformation/cards/" + id + ".png");
        if (fs::exists(cardArt)) art.push_back({id + " " + cardName(cards, id), cardArt});
        if (id != "c1" && id != "c21" && id != "c60" && id != "c93" && id != "c117") continue;
        ContactRow row{id + " " + cardName(cards, id), {}};
        for (const auto& kind : kinds)
            row.pictures.push_back(settings.outFolder / settings.common(kind + "/" + id + ".png"));
        for (const Language language : languages)
            row.pictures.push_back(settings.outFolder / settings.localised(language, "name/" + id + ".png"));
        rows.push_back(row);
    }
    writeContactList(folder / "card-pictures.png", "Every picture of a card: art, portrait, faces, tiles, names", rows);
    writeContactSheet(folder / "card-art.png", "The card art of every card", art, 150, 12);
}

}  // namespace

void figureContactSheets(const BuildSettings& settings, const fs::path& folder) {
    const fs::path scratch = folder / "figures";
    fs::create_directories(scratch);
    const fs::path list = settings.dataFolder / "gameAnimSet/fighterSheets.json";
    const auto sheets = readFighterSheetList(readAll(list), list.string());
    const fs::path cardFile = settings.dataFolder / "gameDataSet/card.json";
    const nlohmann::json cards = fs::exists(cardFile) ? nlohmann::json::parse(readAll(cardFile)) : nlohmann::json{};
    std::vector<ContactItem> all;
    for (const auto& entry : sheets) {
        const fs::path base = settings.outFolder / settings.common("sprite/" + entry.id);
        const std::string standing = entry.id == "c0" ? "Replace_Standby" : "standby_1";
        for (auto& item : cutFrames(base, {standing}, scratch, ""))
            all.push_back({entry.id + " " + cardName(cards, entry.id), item.picture});
        if (entry.id == "c1" || entry.id == "c116" || entry.id == "c93") {
            writeContactSheet(folder / ("figure-" + entry.id + ".png"),
                              "The frames of " + entry.id + " " + cardName(cards, entry.id) + ", by name",
                              cutFrames(base, entry.names, scratch, ""), 150, 8);
        }
    }
    writeContactSheet(folder / "figures.png", "Every fighter, standing: one rig, many parts", all, 120, 12);
    cardContactSheets(settings, folder, cards);
}

}  // namespace fivefold
