/*
 * Reads finished sheets and pictures back from the output folder and arranges them into contact
 * pictures, so it must run after the jobs have written their files. figureContactSheets first
 * gathers a standing frame of every fighter, then hands over to the card pages and the effect
 * page. A frame reaches a page by way of a scratch PNG: cutFrames crops it from its sheet, writes
 * it and returns a label with the file's path. The pages themselves are laid out by
 * writeContactSheet and writeContactList.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "assetBuilder/core/contactSheet.h"
#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/core/textFile.h"
#include "assetBuilder/figures/figureJobs.h"
#include "gameAnimSet/fighter/fighterSheetList.h"
#include "gameAnimSet/sheetDescriptor.h"

namespace fivefold {

namespace {

namespace fs = std::filesystem;

/// Cuts each named frame out of a built sheet into the scratch folder, for the overview pictures.
std::vector<ContactItem> cutFrames(const fs::path& sheetBase, const std::vector<std::string>& names,
                                   const fs::path& scratch, const std::string& labelPrefix) {
    // The endings are appended to the path as text, not set with replace_extension, so a dot
    // inside a sheet's name would not cut the name short.
    const SheetDescriptor descriptor =
        readSheetDescriptor(readTextFile(sheetBase.string() + ".json"), sheetBase.string() + ".json");
    const Canvas picture = readPng(sheetBase.string() + ".png");
    std::vector<ContactItem> items;
    for (const auto& name : names) {
        const auto position = descriptor.frameIndex(name);
        // A name that the sheet does not hold is passed over, so the result can be shorter than
        // the list of names, or empty.
        if (!position) continue;
        // Positions count from 1 and the vector from 0: position 1 is frames[0].
        const auto& frame = descriptor.frames[*position - 1];
        // The sheet's name leads the file name because many sheets share one scratch folder and
        // frame names: "standby_1" of sprite/c1 becomes c1-standby_1.png and does not overwrite
        // that of c93.
        const fs::path file = scratch / (sheetBase.filename().string() + "-" + name + ".png");
        writePng(picture.crop(PixelBox{frame.x, frame.y, frame.width, frame.height}), file);
        items.push_back({labelPrefix + name, file});
    }
    return items;
}

// An unknown id gives an empty name, and so does a card without an "eng" text. A null JSON value
// holds no keys, so a build without card data ends here too. A card that is present must have its
// "name" object.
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
        // figureJobs draws no card pictures for "c0", so there is nothing to show.
        if (id == "c0") continue;
        const fs::path cardArt = settings.outFolder / settings.common("cardInformation/cards/" + id + ".png");
        // Only art that exists joins the sheet. This stands before the filter on the next line,
        // because the art sheet takes in every card and the rows just a few.
        if (fs::exists(cardArt)) art.push_back({id, cardArt, cardName(cards, id)});
        if (id != "c1" && id != "c21" && id != "c60" && id != "c93" && id != "c117") continue;
        ContactRow row{id + " " + cardName(cards, id), {}};
        // These paths go in without a check that the file exists. The order of a row is fixed:
        // first the kinds as listed above, then one name picture for each language.
        for (const auto& kind : kinds)
            row.pictures.push_back(settings.outFolder / settings.common(kind + "/" + id + ".png"));
        for (const Language language : languages)
            row.pictures.push_back(settings.outFolder / settings.localised(language, "name/" + id + ".png"));
        rows.push_back(row);
    }
    writeContactList(folder / "card-pictures.png", "Every picture of a card: art, portrait, faces, tiles, names", rows);
    writeContactSheet(folder / "card-art.png", "The card art of every card", art, 150, 12);
}

/// Four frames from across each effect sheet, in play order.
void effectContactSheet(const BuildSettings& settings, const fs::path& folder) {
    const fs::path scratch = folder / "effects";
    fs::create_directories(scratch);
    std::vector<ContactItem> items;
    std::vector<fs::path> files;
    // The order of a directory listing is unspecified; sorting the paths keeps the effects in the
    // same places from run to run.
    for (const auto& entry : fs::directory_iterator(settings.artFolder / "effects")) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const nlohmann::json json = nlohmann::json::parse(readTextFile(file));
        std::string picture = json.value("picture", "");
        // The prefix selects the folder and is not part of the path: "shipped:fx/hit" looks for
        // fx/hit among the shipped files, while plain "fx/hit" looks among the common ones.
        const bool shipped = picture.starts_with("shipped:");
        if (shipped) picture = picture.substr(8);
        const fs::path base = settings.outFolder / (shipped ? settings.shipped(picture) : settings.common(picture));
        // An effect whose sheet was not built is left off the page.
        if (!fs::exists(base.string() + ".json")) continue;
        const SheetDescriptor descriptor =
            readSheetDescriptor(readTextFile(base.string() + ".json"), base.string() + ".json");
        std::vector<std::string> names;
        for (const auto& frame : descriptor.frames) names.push_back(frame.name);
        // Play order: by number where the names carry one.
        std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            // Takes the first run of digits, because std::stoi stops at the first character that
            // is not one. Thus "hit_10" counts as 10 and comes after "hit_2", where a sort by text
            // would put it first. A name without digits counts as 0, and the stable sort leaves
            // equal numbers in the descriptor's order.
            const auto number = [](const std::string& n) {
                const auto digits = n.find_first_of("0123456789");
                return digits == std::string::npos ? 0 : std::stoi(n.substr(digits));
            };
            return number(a) < number(b);
        });
        std::vector<std::string> chosen;
        // Spreads four picks from the first name to the last: ten names give the indices 0, 3, 6
        // and 9. The test for an empty list must come before size() - 1, which would wrap around
        // at zero.
        for (int i = 0; i < 4 && !names.empty(); ++i) chosen.push_back(names[(names.size() - 1) * i / 3]);
        // A short sheet yields repeats: two names give 0, 0, 0, 1. The indices never fall, so
        // equal picks stand side by side, which std::unique needs.
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        const std::string label = json.value("descriptor", "") + " ";
        for (auto& item : cutFrames(base, chosen, scratch, label)) items.push_back(item);
    }
    writeContactSheet(folder / "effects.png", "Effect sheets: four frames of each, in play order", items, 110, 16);
}

}  // namespace

void figureContactSheets(const BuildSettings& settings, const fs::path& folder) {
    const fs::path scratch = folder / "figures";
    fs::create_directories(scratch);
    const fs::path list = settings.dataFolder / "gameAnimSet/fighterSheets.json";
    const auto sheets = readFighterSheetList(readTextFile(list), list.string());
    const fs::path cardFile = settings.dataFolder / "gameDataSet/card.json";
    // Without card data this stays null, which cardName answers with an empty name and the loop
    // over the cards passes without a step.
    const nlohmann::json cards =
        fs::exists(cardFile) ? nlohmann::json::parse(readTextFile(cardFile)) : nlohmann::json{};
    std::vector<ContactItem> all;
    for (const auto& entry : sheets) {
        const fs::path base = settings.outFolder / settings.common("sprite/" + entry.id);
        const std::string standing = entry.id == "c0" ? "Replace_Standby" : "standby_1";
        // One name is asked for, so at most one item comes back. Its frame label is dropped for
        // the fighter's id and card name.
        for (auto& item : cutFrames(base, {standing}, scratch, ""))
            all.push_back({entry.id, item.picture, cardName(cards, entry.id)});
        // These three fighters also get a page with all their frames.
        if (entry.id == "c1" || entry.id == "c116" || entry.id == "c93") {
            writeContactSheet(folder / ("figure-" + entry.id + ".png"),
                              "The frames of " + entry.id + " " + cardName(cards, entry.id) + ", by name",
                              cutFrames(base, entry.names, scratch, ""), 150, 8);
        }
    }
    writeContactSheet(folder / "figures.png", "Every fighter, standing: one rig, many parts", all, 120, 12);
    cardContactSheets(settings, folder, cards);
    effectContactSheet(settings, folder);
}

}  // namespace fivefold
