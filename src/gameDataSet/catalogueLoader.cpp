/*
 * Turns a folder of JSON files into a Catalogue. Each file is parsed whole, then each row goes
 * through a RowReader to the read function of its record type, once per language or once in all.
 * The filled tables pass checkCatalogue before they are moved into the result, so a caller gets a
 * catalogue whose references have been checked, or an exception.
 */
#include "gameDataSet/catalogueLoader.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "gameDataSet/catalogueChecks.h"
#include "gameDataSet/catalogueFiles.h"
#include "gameDataSet/recordReaders.h"

namespace fivefold {

namespace {

namespace files = catalogueFiles;

// An empty object is accepted and yields an empty table.
nlohmann::json readFile(const std::filesystem::path& folder, std::string_view name) {
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) throw CatalogueError(fmt::format("{}: cannot be read from {}", name, folder.string()));
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off; a syntax error comes back as a discarded value
    // and is reported as CatalogueError like the other faults.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) throw CatalogueError(fmt::format("{}: is not JSON", name));
    if (!json.is_object()) throw CatalogueError(fmt::format("{}: is not an object from key to record", name));
    return json;
}

// For records without text by language. The record type is taken from what `read` returns; the
// declval call is not evaluated.
template <class Read>
auto readTable(const std::filesystem::path& folder, std::string_view name, Read read) {
    using Record = decltype(read(std::declval<RowReader&>()));
    Table<Record> table;
    // Kept in a named variable because items() refers to the parsed object, which has to outlive
    // the loop.
    const auto file = readFile(folder, name);
    for (const auto& [key, row] : file.items()) {
        // The language index picks nothing here, as readEnemy and readStoryEffect read no
        // localised text.
        RowReader reader(name, key, row, 2);
        table.emplace(key, read(reader));
    }
    return table;
}

/// One pass over each row for each language; the numbers are read thrice and stand once in the file.
template <class Read>
auto readLocalised(const std::filesystem::path& folder, std::string_view name, Read read, bool english = true) {
    using Record = decltype(read(std::declval<RowReader&>()));
    Localised<Record> tables;
    const auto file = readFile(folder, name);
    for (const auto& [key, row] : file.items()) {
        // Without English the loop stops after indexes 0 and 1, and the table at index 2 stays
        // empty.
        for (LanguageIndex language = 0; language < (english ? 3 : 2); ++language) {
            RowReader reader(name, key, row, language, english);
            tables[language].emplace(key, read(reader));
        }
    }
    return tables;
}

}  // namespace

Catalogue loadCatalogue(const std::filesystem::path& folder) {
    CatalogueTables tables;
    tables.characters = readLocalised(folder, files::characters, readCard);
    tables.chaabilies = readLocalised(folder, files::chaabilies, readPassive);
    tables.chaskills = readLocalised(folder, files::chaskills, readSkill);
    tables.csp = readLocalised(folder, files::csp, readPossession);
    tables.stuffs = readLocalised(folder, files::stuffs, readItem);
    tables.maps = readLocalised(folder, files::maps, readMap);
    tables.mainStages = readLocalised(folder, files::mainStages, readStage);
    tables.branchStages = readLocalised(folder, files::branchStages, readStage);
    tables.stageSets = readLocalised(folder, files::stageSets, readStageSettings);
    tables.branchStageSets = readLocalised(folder, files::branchStageSets, readStageSettings);
    tables.stageEnemies = readLocalised(folder, files::stageEnemies, readStageEnemy);
    tables.stageItems = readLocalised(folder, files::stageItems, readStageDrop);
    tables.mapItems = readLocalised(folder, files::mapItems, readMapDrop);
    tables.branchStageEnemies = readLocalised(folder, files::branchStageEnemies, readStageEnemy);
    tables.branchStageItems = readLocalised(folder, files::branchStageItems, readStageDrop);
    tables.enemycharacters = readTable(folder, files::enemycharacters, readEnemy);
    tables.enemyskill = readLocalised(folder, files::enemyskill, readEnemySkill);
    // `false` leaves English out; checkStory relies on that by walking index 0.
    tables.story = readLocalised(folder, files::story, readStoryLine, false);
    tables.storySet = readTable(folder, files::storySet, readStoryEffect);
    tables.teach = readLocalised(folder, files::teach, readTeachStep);
    tables.hint = readLocalised(folder, files::hint, readHint);
    // Has to run before the move below, which leaves `tables` without its contents.
    checkCatalogue(tables);
    return Catalogue(std::move(tables));
}

}  // namespace fivefold
