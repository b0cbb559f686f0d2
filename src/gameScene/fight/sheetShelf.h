#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/assets.h"
#include "engine/ports/assetFiles.h"
#include "gameAnimSet/sheetDescriptor.h"

namespace fivefold {

/// "appDownload/" + name: where the downloaded package puts a picture.
std::string downloaded(std::string_view name);

/// The sheet descriptors of one screen, each read once from the asset files while the screen is built, so that
/// no frame of play reads a file.
class SheetShelf {
public:
    /// Sheets below `root`: the downloaded package's folder unless told otherwise ("" for the shipped files).
    explicit SheetShelf(AssetFiles& files, std::string root = std::string(downloadFolder))
        : files_(files), root_(std::move(root)) {}

    /// The descriptor of "sprite/c1" (root + "sprite/c1.json"); null when it is missing or damaged.
    const SheetDescriptor* descriptor(std::string_view base);
    /// The sheet root + base + ".png" with its frames; one that draws nothing when either is missing.
    std::shared_ptr<const ImageSheet> sheet(Assets& assets, std::string_view base);
    /// Whether "appDownload/" + name is there, for pictures that have a stand-in.
    bool exists(std::string_view name) const { return files_.exists(downloaded(name)); }

private:
    AssetFiles& files_;
    std::string root_;
    std::map<std::string, std::optional<SheetDescriptor>, std::less<>> read_;
    std::map<std::string, std::shared_ptr<const ImageSheet>, std::less<>> sheets_;
};

/// Frame positions of a sheet by their names, skipping the names it lacks.
std::vector<std::size_t> framesNamed(const Sheet& sheet, const std::vector<std::string>& names);

}  // namespace fivefold
