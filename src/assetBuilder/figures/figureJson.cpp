/*
 * Parses a figure's JSON file and turns a parser exception into a FigureError, with "(file)" where
 * the key would stand.
 */
#include "assetBuilder/figures/figureJson.h"

#include "assetBuilder/core/textFile.h"
#include "assetBuilder/figures/figureError.h"

namespace fivefold {

nlohmann::json readFigureJson(const std::filesystem::path& file) {
    try {
        return nlohmann::json::parse(readTextFile(file));
    } catch (const nlohmann::json::exception& error) {
        throw FigureError(file.string(), "(file)", error.what());
    }
}

}  // namespace fivefold
